/*
 * Keeps a combo box of the mounted volumes, each item holding its root path as data. Each refill
 * reads the list again, keeps the shown drive selected, and adds an entry for a drive no longer
 * mounted. Refills block signals, so driveChanged comes from the user's choice or from setDrive
 * moving to another index.
 */
#include "DriveList.h"

#include "core/gallery/Volumes.h"
#include "gui/window/Controls.h"

#include <QSignalBlocker>

DriveList::DriveList(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
    fill();
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::driveChanged);
}

QString DriveList::drive() const
{
    return currentData().toString();
}

void DriveList::setDrive(const QString &rootPath)
{
    int index = findData(rootPath);
    // An unknown path may be a volume mounted since the last refill, so the list is read once more
    // before an entry is made for it.
    if (index < 0) {
        fill();
        index = findData(rootPath);
    }
    if (index < 0) {
        // A volume that vanished from the system's list still names where the folder list is.
        const QSignalBlocker blocker(this);
        addItem(Controls::leftToRightText(Volume { rootPath, QString() }.label()), rootPath);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

void DriveList::showPopup()
{
    fill();
    QComboBox::showPopup();
}

void DriveList::fill()
{
    const QString current = drive();
    // Refilling keeps the drive shown, so it raises nothing.
    const QSignalBlocker blocker(this);
    clear();
    for (const Volume &volume : Volumes::mounted())
        addItem(Controls::leftToRightText(volume.label()), volume.rootPath);
    // An empty current value means nothing was shown, and the list keeps no selection.
    setCurrentIndex(current.isEmpty() ? -1 : findData(current));
    if (!current.isEmpty() && currentIndex() < 0) {
        addItem(Controls::leftToRightText(Volume { current, QString() }.label()), current);
        setCurrentIndex(count() - 1);
    }
}
