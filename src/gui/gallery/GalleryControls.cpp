/*
 * Creates each list control on its parent and passes it through Controls::placed with the given
 * name, place and size; the three builders differ only in the type they create.
 */
#include "GalleryControls.h"

#include "DriveList.h"
#include "FileList.h"
#include "FolderList.h"
#include "gui/window/Controls.h"

namespace GalleryControls {

using Controls::placed;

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

} // namespace GalleryControls
