#include "frmDirectories.h"

#include "DriveList.h"
#include "FileList.h"
#include "FolderList.h"
#include "GalleryControls.h"
#include "core/files/FileName.h"
#include "core/gallery/Volumes.h"
#include "core/gallery/WorkingFolder.h"
#include "gui/window/Controls.h"
#include "gui/window/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSignalBlocker>

#include <utility>

namespace {

QWidget *messageParent(QWidget *fallback)
{
    QWidget *active = QApplication::activeWindow();
    return active ? active : fallback;
}

} // namespace

frmDirectories::frmDirectories(WorkingFolder &workingFolder, QWidget *owner)
    : FormWindow(QStringLiteral("frmDirectories"), tr("Select Directories"), QPoint(1230, 1545), QSize(5775, 6255),
          Kind::Dialog, owner)
    , m_workingFolder(workingFolder)
{
    createControls();
    setFocusOrder();
    setCancelButton(m_cancelButton);

    connect(m_imageDrives, &DriveList::driveChanged, this, [this] { driveChanged(m_imageDrives, m_imageFolders); });
    connect(m_imageFolders, &FolderList::pathChanged, this, &frmDirectories::imageFolderChanged);
    connect(m_imageFolders, &FolderList::openFailed, this, &frmDirectories::reportUnreadable);
    connect(m_patternList, &QComboBox::currentIndexChanged, this, &frmDirectories::patternChanged);
    connect(m_allButton, &QPushButton::clicked, m_imageFiles, &FileList::selectEvery);
    connect(m_noneButton, &QPushButton::clicked, m_imageFiles, &FileList::selectNone);
    connect(m_destinationDrives, &DriveList::driveChanged, this,
        [this] { driveChanged(m_destinationDrives, m_destinationFolders); });
    connect(m_destinationFolders, &FolderList::openFailed, this, &frmDirectories::reportUnreadable);
    connect(m_okButton, &QPushButton::clicked, this, &frmDirectories::okClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_imageFolders, &FolderList::pathChanged, this, [this] { folderChanged(m_imageDrives, m_imageFolders); });
    connect(m_destinationFolders, &FolderList::pathChanged, this,
        [this] { folderChanged(m_destinationDrives, m_destinationFolders); });

    startAtWorkingFolder();
    load();
}

void frmDirectories::createControls()
{
    using namespace Controls;
    using namespace GalleryControls;

    m_imageFrame = frame(this, "fmeDirectory", tr("Select Image Directory"), 120, 120, 2655, 6015);
    m_imageDrives = driveList(m_imageFrame, "drvImg", 240, 360, 2175, 315);
    m_imageFolders = folderList(m_imageFrame, "dirImg", 240, 840, 2175, 1830);
    m_imageFiles = fileList(m_imageFrame, "filImg", 240, 2880, 2175, 1620);
    m_imageFiles->setPattern(QStringLiteral("*.jpg;*.gif"));
    //: The & marks the access key (Alt and the letter after it), which must differ from every other in the Directories
    //: dialog: &All, &None, &Cancel, &OK.
    m_allButton = button(m_imageFrame, "cmdAll", tr("&All"), 240, 4680, 975, 375);
    //: The & marks the access key (Alt and the letter after it), which must differ from every other in the Directories
    //: dialog: &All, &None, &Cancel, &OK.
    m_noneButton = button(m_imageFrame, "cmdNone", tr("&None"), 1440, 4680, 975, 375);
    //: Caption above the list of file patterns (*.gif, *.jpg) that decide which files the file list shows.
    m_patternCaption = label(m_imageFrame, "Label2", tr("Creation Criteria"), 240, 5280, 2175, 255);
    // The patterns read as typed in a right-to-left window too ("*.gif", never "gif.*").
    m_patternList = dropDownList(m_imageFrame, "cboImg",
        { leftToRightText(QStringLiteral("*.gif")), leftToRightText(QStringLiteral("*.jpg")),
            leftToRightText(QStringLiteral("*.gif;*.jpg")) },
        240, 5520, 2175, 315);

    m_destinationFrame = frame(this, "fmeExport", tr("Select Destination Directory"), 3000, 120, 2655, 5415);
    m_destinationDrives = driveList(m_destinationFrame, "drvExport", 240, 360, 2175, 315);
    m_destinationFolders = folderList(m_destinationFrame, "dirExport", 240, 840, 2175, 4305);

    //: The & marks the access key (Alt and the letter after it), which must differ from every other in the Directories
    //: dialog: &All, &None, &Cancel, &OK.
    m_cancelButton = button(this, "cmdCancel", tr("&Cancel"), 3000, 5760, 1215, 375);
    //: The & marks the access key (Alt and the letter after it), which must differ from every other in the Directories
    //: dialog: &All, &None, &Cancel, &OK.
    m_okButton = button(this, "cmdOk", tr("&OK"), 4440, 5760, 1215, 375);

    // Names for screen readers where no caption says what a list holds.
    m_imageDrives->setAccessibleName(tr("Image drive"));
    m_imageFolders->setAccessibleName(tr("Image folder"));
    m_imageFiles->setAccessibleName(tr("Image files"));
    m_patternList->setAccessibleName(tr("Creation Criteria"));
    m_destinationDrives->setAccessibleName(tr("Destination drive"));
    m_destinationFolders->setAccessibleName(tr("Destination folder"));
}

QStringList frmDirectories::selectedImages() const
{
    QStringList names;
    const QList<qsizetype> rows = m_imageFiles->selectedRows();
    names.reserve(rows.size());
    for (const qsizetype row : rows)
        names.append(m_imageFiles->name(row));
    return names;
}

QString frmDirectories::destinationFolder() const
{
    return m_destinationFolders->path();
}

void frmDirectories::setFocusOrder()
{
    setKeyboardOrder({ m_imageDrives, m_imageFolders, m_imageFiles, m_allButton, m_noneButton, m_patternList,
        m_destinationDrives, m_destinationFolders, m_cancelButton, m_okButton });
}

// Both sides start at the working folder. If it has vanished or cannot be read, they start at the
// root of its volume instead, with an empty file list, and the user is told.
void frmDirectories::startAtWorkingFolder()
{
    const QString current = m_workingFolder.path();
    QString root = current.isEmpty() ? QString() : Volumes::rootOf(current);
    if (root.isEmpty())
        root = QDir::rootPath();

    QString problem;
    if (current.isEmpty())
        problem = tr("The current folder no longer exists.");
    for (auto [drive, folder] :
        { std::pair { m_imageDrives, m_imageFolders }, std::pair { m_destinationDrives, m_destinationFolders } }) {
        const QSignalBlocker blocker(drive);
        drive->setDrive(root);
        if (problem.isEmpty()) {
            const Outcome outcome = folder->setPath(current);
            if (!outcome.ok)
                //: %1 is the folder's path, %2 the reason from the system.
                problem = tr("The current folder cannot be read:\n%1\n\n%2")
                              .arg(FileName::leftToRight(QDir::toNativeSeparators(current)), outcome.reason);
        }
        if (!problem.isEmpty())
            folder->setPath(root);
    }
    if (!problem.isEmpty()) {
        m_imageFiles->clearEntries();
        MessageBox::error(messageParent(this),
            //: Follows a message about the current folder; %1 is the path of a volume's root, such as /.
            problem + QStringLiteral("\n\n")
                + tr("The folder lists start at %1.").arg(FileName::leftToRight(QDir::toNativeSeparators(root))));
    }
}

// Load: pattern entry 2 refills the file list under "*.gif;*.jpg".
void frmDirectories::load()
{
    m_patternList->setCurrentIndex(2);
}

// A drive that cannot be read sends the drive list back to the folder list's drive, silently.
// That raises this handler once more, which shows that drive's current folder; should that fail
// too, the drive list is set to the value it holds, which raises nothing, and the cascade ends.
void frmDirectories::driveChanged(DriveList *drive, FolderList *folder)
{
    if (folder->setPath(m_workingFolder.folderOn(drive->drive())).ok)
        return;
    drive->setDrive(Volumes::rootOf(folder->path()));
}

// The working folder notes the folder, for a drive list set back to its volume later. Opening a
// folder where another volume is mounted takes the drive list to that volume, so the drive list
// always shows the volume whose folders the folder list shows.
void frmDirectories::folderChanged(DriveList *drive, FolderList *folder)
{
    m_workingFolder.remember(folder->path());
    const QString root = Volumes::rootOf(folder->path());
    if (root.isEmpty() || root == drive->drive())
        return;
    const QSignalBlocker blocker(drive);
    drive->setDrive(root);
}

void frmDirectories::imageFolderChanged()
{
    const Outcome outcome = m_imageFiles->setPath(m_imageFolders->path());
    if (!outcome.ok)
        reportFileListFailure(outcome.reason);
}

void frmDirectories::patternChanged()
{
    const Outcome outcome = m_imageFiles->setPattern(FileName::withoutDirectionMarks(m_patternList->currentText()));
    if (!outcome.ok)
        reportFileListFailure(outcome.reason);
}

void frmDirectories::okClicked()
{
    hide();
    const QString destination = m_destinationFolders->path();
    const Outcome outcome = m_workingFolder.moveTo(destination);
    if (!outcome.ok)
        //: The first line of a message; its path and the reason follow.
        MessageBox::failure(messageParent(nullptr), tr("The destination folder could not be made the current folder"),
            destination, outcome.reason);
}

void frmDirectories::reportUnreadable(const QString &path, const QString &reason)
{
    //: The first line of a message; its path and the reason follow.
    MessageBox::failure(messageParent(this), tr("The folder cannot be opened"), path, reason);
}

void frmDirectories::reportFileListFailure(const QString &reason)
{
    //: The first line of a message; its path and the reason follow.
    MessageBox::failure(
        messageParent(this), tr("The files of this folder cannot be listed"), m_imageFiles->path(), reason);
}
