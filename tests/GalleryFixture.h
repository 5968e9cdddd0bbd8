#pragma once

#include "WindowControls.h"
#include "core/gallery/Volumes.h"
#include "gui/window/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// What every gallery window test needs: a temporary folder that is the process's current folder
// for the test, recorded message boxes, and everything put back afterwards.
class GalleryFixture {
public:
    void setUp()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_savedCurrent = QDir::currentPath();
        messages.clear();
        MessageBox::setHandler([this](const MessageBox::Message &message) { messages.append(message); });
    }

    void tearDown()
    {
        WindowControls::deleteWindows();
        QDir::setCurrent(m_savedCurrent);
        MessageBox::setHandler({});
        Volumes::setOverride(std::nullopt);
        m_dir.reset();
    }

    QString path(const QString &relative = QString()) const
    {
        return relative.isEmpty() ? QDir::cleanPath(m_dir->path()) : QDir::cleanPath(m_dir->filePath(relative));
    }

    // Makes a folder (and its parents) with the given empty files.
    QString folderWith(const QString &relative, const QStringList &files) const
    {
        const QString folder = path(relative);
        QDir().mkpath(folder);
        for (const QString &name : files) {
            QFile file(folder + QLatin1Char('/') + name);
            if (!file.open(QIODevice::WriteOnly))
                qWarning("cannot create %s", qPrintable(file.fileName()));
        }
        return folder;
    }

    QList<MessageBox::Message> messages;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_savedCurrent;
};
