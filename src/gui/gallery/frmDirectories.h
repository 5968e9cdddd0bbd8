#pragma once

#include "gui/window/FormWindow.h"

#include <QStringList>

class DriveList;
class FileList;
class FolderList;
class Frame;
class QComboBox;
class QLabel;
class QPushButton;

// "Select Directories": the image folder, the pattern, the chosen images and the destination
// folder of the Image Gallery Tool. The lists themselves are the choice; the tool asks for it
// when it generates, whether the dialog was left with OK, Cancel, or never shown.
class frmDirectories : public FormWindow {
    Q_OBJECT

public:
    explicit frmDirectories(QWidget *owner = nullptr);

    // The names of the chosen images, in list order, as the file list holds them (the names'
    // bytes; see FileName).
    QStringList selectedImages() const;
    // The folder the pages go to.
    QString destinationFolder() const;

private:
    Frame *fmeDirectory;
    DriveList *drvImg;
    FolderList *dirImg;
    FileList *filImg;
    QPushButton *cmdAll;
    QPushButton *cmdNone;
    QLabel *Label2; // "Creation Criteria"
    QComboBox *cboImg;
    Frame *fmeExport;
    DriveList *drvExport;
    FolderList *dirExport;
    QPushButton *cmdCancel;
    QPushButton *cmdOk;

    void createControls();
    void setFocusOrder();
    void startAtCurrentFolder();
    void load();

    void driveChange(DriveList *drive, FolderList *folder);
    void driveFollows(DriveList *drive, FolderList *folder);
    void dirImgChange();
    void cboImgClick();
    void cmdOkClick();
    void reportUnreadable(const QString &path, const QString &reason);
    void reportFileListFailure(const QString &reason);
};
