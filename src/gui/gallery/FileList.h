#pragma once

#include "core/files/Outcome.h"
#include "core/gallery/FolderListing.h"

#include <QListView>

class FileListModel;

// A file list: the files of one folder that match a pattern list, with extended selection
// (click, Shift+click, Ctrl+click). A new folder or pattern refills it with nothing selected.
// Selecting all or none and reading the selection cost the same whatever is selected: the
// selection is kept as ranges, never entry by entry.
class FileList : public QListView {
    Q_OBJECT

public:
    explicit FileList(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    QString pattern() const { return m_pattern; }

    // Both refill the list. When the folder cannot be read the list is left empty (with the new
    // folder or pattern) and the reason is returned.
    Outcome setPath(const QString &path);
    Outcome setPattern(const QString &pattern);

    // Empties the list, keeping its folder and pattern: for a folder that has vanished.
    void clearEntries();

    qsizetype count() const;
    QString name(qsizetype index) const;
    // The selected entries' indexes, ascending.
    QList<qsizetype> selectedRows() const;

    void selectEvery();
    void selectNone();

    // Test hook (the program reads selectedRows()): whether one entry is selected.
    bool isSelected(qsizetype index) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Outcome refill();

    FileListModel *m_model;
    QString m_path;
    QString m_pattern;
};
