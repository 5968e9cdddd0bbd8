#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The names of a file list, one row each: nothing but the text, so that a list of a hundred
// thousand names costs no more than the names themselves. The rows hold the names' bytes, which
// Generate needs, and show them readable (FileName::shown) only as they are drawn. Qt's
// QStringListModel holds one list, so it would need a second list of readable names built name by
// name at every refill: bench/bench_directories measured that at 1.7-1.95 times its floor for
// 100,000 files against 1.5 times with this model, and 3 MB more at its peak.
class FileListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setNames(QStringList names);
    const QStringList &names() const { return m_names; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QStringList m_names;
};
