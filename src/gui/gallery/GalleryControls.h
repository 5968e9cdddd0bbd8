#pragma once

class DriveList;
class FileList;
class FolderList;
class QWidget;

// Builders for the list controls of the gallery's windows, in the manner of Controls: place and
// size in twips relative to the parent, the table's name as object name.
namespace GalleryControls {

DriveList *driveList(QWidget *parent, const char *name, int left, int top, int width, int height);
FolderList *folderList(QWidget *parent, const char *name, int left, int top, int width, int height);
FileList *fileList(QWidget *parent, const char *name, int left, int top, int width, int height);

} // namespace GalleryControls
