#include "DriveList.h"

#include "core/gallery/Volumes.h"

DriveList::DriveList(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
    fill();
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            emit driveChanged();
    });
}

QString DriveList::drive() const
{
    return currentData().toString();
}

void DriveList::setDrive(const QString &rootPath)
{
    int index = findData(rootPath);
    if (index < 0) {
        fill();
        index = findData(rootPath);
    }
    if (index < 0) {
        // A volume that vanished from the system's list still names where the folder list is.
        m_filling = true;
        addItem(Volume { rootPath, QString() }.label(), rootPath);
        m_filling = false;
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
    m_filling = true;
    clear();
    for (const Volume &volume : Volumes::mounted())
        addItem(volume.label(), volume.rootPath);
    setCurrentIndex(current.isEmpty() ? -1 : findData(current));
    if (!current.isEmpty() && currentIndex() < 0) {
        addItem(Volume { current, QString() }.label(), current);
        setCurrentIndex(count() - 1);
    }
    m_filling = false;
}
