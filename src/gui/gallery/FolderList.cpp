/*
 * Shows one folder as a tree: the chain from the volume root down to the folder, each item a child
 * of the one above, and then the folder's subfolders under the last item. Each item keeps its full
 * path under pathRole. Opening an item calls setPath, which lists the folder first and rebuilds
 * the tree only when that succeeds.
 */
#include "FolderList.h"

#include "core/files/FileName.h"
#include "core/gallery/FolderListing.h"
#include "core/gallery/Volumes.h"
#include "gui/look/FocusStyle.h"
#include "gui/window/Controls.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>

namespace {

constexpr int pathRole = Qt::UserRole;

// The folder itself and every ancestor up to the root of its volume, root first: a folder list
// never leaves the volume its drive list shows.
QStringList chainOf(const QString &path)
{
    // The root is cleaned so that it compares equal to the cleaned paths that setPath passes in.
    // For /data/photos on root /, the chain is /, /data, /data/photos.
    const QString top = QDir::cleanPath(Volumes::rootOf(path));
    QStringList chain;
    QString folder = path;
    for (;;) {
        chain.prepend(folder);
        if (folder == top)
            break;
        const QString parent = QFileInfo(folder).path();
        // The walk stops where QFileInfo gives no further parent (the same path, an empty one or
        // "."), so a path that never reaches top still ends.
        if (parent == folder || parent.isEmpty() || parent == QLatin1String("."))
            break;
        folder = parent;
    }
    return chain;
}

QString joined(const QString &folder, const QString &name)
{
    // A root such as / already ends in a slash, so none is added: / and photos give /photos.
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

FolderList::FolderList(QWidget *parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    // The hidden header still names the column for screen readers, which would otherwise read "1".
    setHeaderLabels({ tr("Folders") });
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setIndentation(8);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) { openItem(item); });
}

Outcome FolderList::setPath(const QString &requested)
{
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(requested));
    const FolderListing::Result subfolders = FolderListing::subfolders(path);
    if (!subfolders.outcome.ok)
        return subfolders.outcome;

    // Drawing is off while the items are rebuilt, so the tree is drawn only once.
    setUpdatesEnabled(false);
    clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirIcon);
    QTreeWidgetItem *parentItem = nullptr;
    for (const QString &folder : chainOf(path)) {
        const QString name = QFileInfo(folder).fileName();
        auto *item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(this);
        item->setText(
            0, Controls::leftToRightText(FileName::shown(name.isEmpty() ? QDir::toNativeSeparators(folder) : name)));
        item->setData(0, pathRole, folder);
        item->setIcon(0, openIcon);
        parentItem = item;
    }
    QList<QTreeWidgetItem *> children;
    children.reserve(subfolders.names.size());
    for (const QString &name : subfolders.names) {
        auto *item = new QTreeWidgetItem;
        item->setText(0, Controls::leftToRightText(FileName::shown(name)));
        item->setData(0, pathRole, joined(path, name));
        item->setIcon(0, closedIcon);
        children.append(item);
    }
    // chainOf always returns at least the folder itself, so parentItem is set by this point.
    parentItem->addChildren(children);
    expandAll();
    setCurrentItem(parentItem);
    setUpdatesEnabled(true);

    // pathChanged is raised only on a real change, so reopening the shown folder refreshes it
    // without raising the signal.
    const bool changed = path != m_path;
    m_path = path;
    if (changed)
        emit pathChanged();
    return {};
}

void FolderList::keyPressEvent(QKeyEvent *event)
{
    // Enter opens the highlighted folder; every other key, the arrows among them, keeps the tree's
    // own handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        openItem(currentItem());
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void FolderList::openItem(QTreeWidgetItem *item)
{
    const QString folder = item->data(0, pathRole).toString();
    const Outcome outcome = setPath(folder);
    if (!outcome.ok)
        emit openFailed(folder, outcome.reason);
}

void FolderList::paintEvent(QPaintEvent *event)
{
    QTreeWidget::paintEvent(event);
    if (hasFocus())
        FocusStyle::drawViewportFocusMark(viewport());
}
