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
class WorkingFolder;

// "Select Directories": the image folder, the pattern, the chosen images and the destination
// folder of the Image Gallery Tool. The lists themselves are the choice; the tool asks for it
// when it generates, whether the dialog was left with OK, Cancel, or never shown. The lists start
// at the working folder, and OK moves the working folder to the destination.
class frmDirectories : public FormWindow {
    Q_OBJECT

public:
    // The working folder belongs to the dialog's owner and outlives the dialog.
    explicit frmDirectories(WorkingFolder &workingFolder, QWidget *owner = nullptr);

    // The names of the chosen images, in list order, as the file list holds them (the names'
    // bytes; see FileName).
    QStringList selectedImages() const;
    // The folder the pages go to.
    QString destinationFolder() const;

private:
    // The controls, each with its object name (the window table's name) in the comment.
    Frame *m_imageFrame; // fmeDirectory, "Select Image Directory"
    DriveList *m_imageDrives; // drvImg
    FolderList *m_imageFolders; // dirImg
    FileList *m_imageFiles; // filImg
    QPushButton *m_allButton; // cmdAll
    QPushButton *m_noneButton; // cmdNone
    QLabel *m_patternCaption; // Label2, "Creation Criteria"
    QComboBox *m_patternList; // cboImg
    Frame *m_destinationFrame; // fmeExport, "Select Destination Directory"
    DriveList *m_destinationDrives; // drvExport
    FolderList *m_destinationFolders; // dirExport
    QPushButton *m_cancelButton; // cmdCancel
    QPushButton *m_okButton; // cmdOk

    WorkingFolder &m_workingFolder;

    void createControls();
    void setFocusOrder();
    void startAtWorkingFolder();
    void load();

    void driveChanged(DriveList *drive, FolderList *folder);
    void folderChanged(DriveList *drive, FolderList *folder);
    void imageFolderChanged();
    void patternChanged();
    void okClicked();
    void reportUnreadable(const QString &path, const QString &reason);
    void reportFileListFailure(const QString &reason);
};
