/*
 * Wraps a FileListModel in a list view. setPath and setPattern store the folder or pattern, refill
 * the model from FolderListing and pass on its outcome, while the selection calls work on the
 * view's selection model in ranges.
 */
#include "FileList.h"

#include "FileListModel.h"
#include "gui/look/FocusStyle.h"

#include <QItemSelectionModel>

#include <vector>

FileList::FileList(QWidget *parent)
    : QListView(parent)
    , m_model(new FileListModel(this))
{
    setModel(m_model);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
}

Outcome FileList::setPath(const QString &path)
{
    m_path = path;
    return refill();
}

Outcome FileList::setPattern(const QString &pattern)
{
    // The comparison must come before m_pattern is overwritten, because the old pattern is what
    // the new one is checked against.
    const bool sameFiles = FilePattern(pattern).selectsSameAs(FilePattern(m_pattern));
    m_pattern = pattern;
    if (sameFiles) {
        // The same patterns in another order select the same files: only the selection goes.
        selectNone();
        return {};
    }
    return refill();
}

void FileList::clearEntries()
{
    m_model->setNames({});
}

Outcome FileList::refill()
{
    // With no folder yet, the list empties and this still counts as success.
    if (m_path.isEmpty()) {
        m_model->setNames({});
        return {};
    }
    FolderListing::Result listing = FolderListing::files(m_path, FilePattern(m_pattern));
    m_model->setNames(std::move(listing.names));
    // The view goes back to its first entry for the new listing.
    scrollToTop();
    return listing.outcome;
}

qsizetype FileList::count() const
{
    return m_model->names().size();
}

QString FileList::name(qsizetype index) const
{
    return m_model->names().at(index);
}

bool FileList::isSelected(qsizetype index) const
{
    return selectionModel()->isSelected(m_model->index(static_cast<int>(index)));
}

QList<qsizetype> FileList::selectedRows() const
{
    // Mark the rows of every range, then read the marks in order: linear in the list's length,
    // however the selection is made up.
    const qsizetype total = count();
    std::vector<bool> marked(static_cast<std::size_t>(total), false);
    qsizetype selected = 0;
    // Ranges may overlap: a range 2..4 and a range 3..5 mark rows 2 to 5 once each, so selected
    // ends at 4 and the reserve below is exact.
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            if (row >= 0 && row < total && !marked[static_cast<std::size_t>(row)]) {
                marked[static_cast<std::size_t>(row)] = true;
                ++selected;
            }
        }
    }
    QList<qsizetype> rows;
    rows.reserve(selected);
    for (qsizetype row = 0; row < total; ++row) {
        if (marked[static_cast<std::size_t>(row)])
            rows.append(row);
    }
    return rows;
}

void FileList::selectEvery()
{
    const int rows = m_model->rowCount();
    // An empty model has no index 0 to start a range from.
    if (rows == 0)
        return;
    selectionModel()->select(
        QItemSelection(m_model->index(0), m_model->index(rows - 1)), QItemSelectionModel::ClearAndSelect);
}

void FileList::selectNone()
{
    selectionModel()->clearSelection();
}

void FileList::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    // The focus mark is drawn after the items, so they cannot cover it.
    if (hasFocus())
        FocusStyle::drawViewportFocusMark(viewport());
}
