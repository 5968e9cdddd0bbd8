#pragma once

#include "core/files/Outcome.h"

#include <QTreeWidget>

// A folder list: the open folder with its ancestors above it, each indented one step further,
// and its subfolders below it. A double click or Enter opens the highlighted folder; the arrow
// keys only move the highlight.
class FolderList : public QTreeWidget {
    Q_OBJECT

public:
    explicit FolderList(QWidget *parent = nullptr);

    QString path() const { return m_path; }

    // Reads the folder and shows it. On failure nothing changes and the reason is returned.
    // Raises pathChanged when the path differs from the one shown.
    Outcome setPath(const QString &path);

signals:
    void pathChanged();
    // The user opened a folder that cannot be read; the list still shows the previous one.
    void openFailed(const QString &path, const QString &reason);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Every level is always open: only the indentation shows it, no expand arrows.
    void drawBranches(QPainter *, const QRect &, const QModelIndex &) const override { }

private:
    void openItem(QTreeWidgetItem *item);

    QString m_path;
};
