#include "frmDirectories.h"

#include "DriveList.h"
#include "FileList.h"
#include "FolderList.h"
#include "GalleryControls.h"
#include "core/files/FileName.h"
#include "core/gallery/Volumes.h"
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

frmDirectories::frmDirectories(QWidget *owner)
    : FormWindow(QStringLiteral("frmDirectories"), tr("Select Directories"), QPoint(1230, 1545), QSize(5775, 6255),
          Kind::Dialog, owner)
{
    createControls();
    setFocusOrder();
    setCancelButton(cmdCancel);

    connect(drvImg, &DriveList::driveChanged, this, [this] { driveChange(drvImg, dirImg); });
    connect(dirImg, &FolderList::pathChanged, this, &frmDirectories::dirImgChange);
    connect(dirImg, &FolderList::openFailed, this, &frmDirectories::reportUnreadable);
    connect(cboImg, &QComboBox::currentIndexChanged, this, &frmDirectories::cboImgClick);
    connect(cmdAll, &QPushButton::clicked, filImg, &FileList::selectEvery);
    connect(cmdNone, &QPushButton::clicked, filImg, &FileList::selectNone);
    connect(drvExport, &DriveList::driveChanged, this, [this] { driveChange(drvExport, dirExport); });
    connect(dirExport, &FolderList::openFailed, this, &frmDirectories::reportUnreadable);
    connect(cmdOk, &QPushButton::clicked, this, &frmDirectories::cmdOkClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::hide);
    connect(dirImg, &FolderList::pathChanged, this, [this] { driveFollows(drvImg, dirImg); });
    connect(dirExport, &FolderList::pathChanged, this, [this] { driveFollows(drvExport, dirExport); });

    startAtCurrentFolder();
    load();
}

void frmDirectories::createControls()
{
    using namespace Controls;
    using namespace GalleryControls;

    fmeDirectory = frame(this, "fmeDirectory", tr("Select Image Directory"), 120, 120, 2655, 6015);
    drvImg = driveList(fmeDirectory, "drvImg", 240, 360, 2175, 315);
    dirImg = folderList(fmeDirectory, "dirImg", 240, 840, 2175, 1830);
    filImg = fileList(fmeDirectory, "filImg", 240, 2880, 2175, 1620);
    filImg->setPattern(QStringLiteral("*.jpg;*.gif"));
    //: The & marks the access key (Alt and the letter after it), which must differ from every other in the Directories
    //: dialog: &All, &None, &Cancel, &OK.
    cmdAll = button(fmeDirectory, "cmdAll", tr("&All"), 240, 4680, 975, 375);
    //: The & marks the access key (Alt and the letter after it), which must differ from every other in the Directories
    //: dialog: &All, &None, &Cancel, &OK.
    cmdNone = button(fmeDirectory, "cmdNone", tr("&None"), 1440, 4680, 975, 375);
    //: Caption above the list of file patterns (*.gif, *.jpg) that decide which files the file list shows.
    Label2 = label(fmeDirectory, "Label2", tr("Creation Criteria"), 240, 5280, 2175, 255);
    // The patterns read as typed in a right-to-left window too ("*.gif", never "gif.*").
    cboImg = dropDownList(fmeDirectory, "cboImg",
        { leftToRightText(QStringLiteral("*.gif")), leftToRightText(QStringLiteral("*.jpg")),
            leftToRightText(QStringLiteral("*.gif;*.jpg")) },
        240, 5520, 2175, 315);

    fmeExport = frame(this, "fmeExport", tr("Select Destination Directory"), 3000, 120, 2655, 5415);
    drvExport = driveList(fmeExport, "drvExport", 240, 360, 2175, 315);
    dirExport = folderList(fmeExport, "dirExport", 240, 840, 2175, 4305);

    //: The & marks the access key (Alt and the letter after it), which must differ from every other in the Directories
    //: dialog: &All, &None, &Cancel, &OK.
    cmdCancel = button(this, "cmdCancel", tr("&Cancel"), 3000, 5760, 1215, 375);
    //: The & marks the access key (Alt and the letter after it), which must differ from every other in the Directories
    //: dialog: &All, &None, &Cancel, &OK.
    cmdOk = button(this, "cmdOk", tr("&OK"), 4440, 5760, 1215, 375);

    // Names for screen readers where no caption says what a list holds.
    drvImg->setAccessibleName(tr("Image drive"));
    dirImg->setAccessibleName(tr("Image folder"));
    filImg->setAccessibleName(tr("Image files"));
    cboImg->setAccessibleName(tr("Creation Criteria"));
    drvExport->setAccessibleName(tr("Destination drive"));
    dirExport->setAccessibleName(tr("Destination folder"));
}

QStringList frmDirectories::selectedImages() const
{
    QStringList names;
    const QList<qsizetype> rows = filImg->selectedRows();
    names.reserve(rows.size());
    for (const qsizetype row : rows)
        names.append(filImg->name(row));
    return names;
}

QString frmDirectories::destinationFolder() const
{
    return dirExport->path();
}

void frmDirectories::setFocusOrder()
{
    setKeyboardOrder({ drvImg, dirImg, filImg, cmdAll, cmdNone, cboImg, drvExport, dirExport, cmdCancel, cmdOk });
}

// Both sides start at the process's current folder. If it has vanished or cannot be read, they
// start at the root of its volume instead, with an empty file list, and the user is told.
void frmDirectories::startAtCurrentFolder()
{
    const QString current = FileName::currentFolder();
    QString root = current.isEmpty() ? QString() : Volumes::rootOf(current);
    if (root.isEmpty())
        root = QDir::rootPath();

    QString problem;
    if (current.isEmpty())
        problem = tr("The current folder no longer exists.");
    for (auto [drive, folder] : { std::pair { drvImg, dirImg }, std::pair { drvExport, dirExport } }) {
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
        filImg->clearEntries();
        MessageBox::error(messageParent(this),
            //: Follows a message about the current folder; %1 is the path of a volume's root, such as /.
            problem + QStringLiteral("\n\n")
                + tr("The folder lists start at %1.").arg(FileName::leftToRight(QDir::toNativeSeparators(root))));
    }
}

// Load: pattern entry 2 refills the file list under "*.gif;*.jpg".
void frmDirectories::load()
{
    cboImg->setCurrentIndex(2);
}

// A drive that cannot be read sends the drive list back to the folder list's drive, silently.
// That raises this handler once more, which shows that drive's current folder; should that fail
// too, the drive list is set to the value it holds, which raises nothing, and the cascade ends.
void frmDirectories::driveChange(DriveList *drive, FolderList *folder)
{
    if (folder->setPath(Volumes::currentFolder(drive->drive())).ok)
        return;
    drive->setDrive(Volumes::rootOf(folder->path()));
}

// Opening a folder where another volume is mounted takes the drive list to that volume, so the
// drive list always shows the volume whose folders the folder list shows.
void frmDirectories::driveFollows(DriveList *drive, FolderList *folder)
{
    const QString root = Volumes::rootOf(folder->path());
    if (root.isEmpty() || root == drive->drive())
        return;
    const QSignalBlocker blocker(drive);
    drive->setDrive(root);
}

void frmDirectories::dirImgChange()
{
    const Outcome outcome = filImg->setPath(dirImg->path());
    if (!outcome.ok)
        reportFileListFailure(outcome.reason);
}

void frmDirectories::cboImgClick()
{
    const Outcome outcome = filImg->setPattern(FileName::withoutDirectionMarks(cboImg->currentText()));
    if (!outcome.ok)
        reportFileListFailure(outcome.reason);
}

void frmDirectories::cmdOkClick()
{
    hide();
    const QString destination = dirExport->path();
    const Outcome outcome = Volumes::setCurrentFolder(destination);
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
    MessageBox::failure(messageParent(this), tr("The files of this folder cannot be listed"), filImg->path(), reason);
}
