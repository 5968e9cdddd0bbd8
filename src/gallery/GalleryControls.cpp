/*
 * Creates the gallery's list widgets under a parent. Each one gets an object name and a position
 * and size given in twips, which placed turns into the widget's geometry through Twips::rect.
 */
#include "GalleryControls.h"

#include "DriveList.h"
#include "FileList.h"
#include "FolderList.h"
#include "shell/Twips.h"

#include <QComboBox>

namespace GalleryControls {

namespace {

// Hands back the widget it was given, so each creator builds, places and returns it in one
// expression.
template <class W> W *placed(W *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(Twips::rect(left, top, width, height));
    return widget;
}

} // namespace

DriveList *driveList(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    return placed(new DriveList(parent), name, left, top, width, height);
}

FolderList *folderList(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    return placed(new FolderList(parent), name, left, top, width, height);
}

FileList *fileList(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    return placed(new FileList(parent), name, left, top, width, height);
}

QComboBox *dropDownList(
    QWidget *parent, const char *name, const QStringList &entries, int left, int top, int width, int height)
{
    auto *list = placed(new QComboBox(parent), name, left, top, width, height);
    list->setEditable(false);
    list->addItems(entries);
    // The entries are shown with none chosen until the user picks one, and the list cannot be
    // typed in.
    list->setCurrentIndex(-1);
    return list;
}

} // namespace GalleryControls
