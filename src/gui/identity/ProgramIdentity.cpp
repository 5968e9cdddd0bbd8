/*
 * Gives the program's name, version, desktop entry and pictures, taking the texts from build
 * macros and the pictures from Qt resources; icon and aboutPicture register those resources before
 * reading them, and apply sets the application-wide values.
 */
#include "ProgramIdentity.h"

#include "VelumarkVersion.h"

#include <QApplication>

// The resources live in a static library: naming their initialiser here makes the linker keep them.
static void initResources()
{
    // The static local runs Q_INIT_RESOURCE once, on the first call, and later calls skip it.
    static const bool done = [] {
        Q_INIT_RESOURCE(velumark);
        return true;
    }();
    Q_UNUSED(done);
}

namespace ProgramIdentity {

void apply(QApplication &app)
{
    QApplication::setApplicationName(applicationName());
    QApplication::setApplicationVersion(version());
    QGuiApplication::setDesktopFileName(desktopFileName());
    app.setWindowIcon(icon());
}

QString applicationName()
{
    return QStringLiteral("Velumark");
}

QString version()
{
    return QStringLiteral(VELUMARK_VERSION);
}

QString productName()
{
    return QStringLiteral(VELUMARK_PRODUCT_NAME);
}

QString desktopFileName()
{
    return QStringLiteral(VELUMARK_APP_ID);
}

QIcon icon()
{
    initResources();
    QIcon icon;
    icon.addFile(iconPath32());
    // The 32-pixel picture comes from iconPath32; the other sizes follow one naming pattern, e.g.
    // 16 gives ":/velumark/icons/velumark-16.png".
    for (int size : { 16, 24, 48, 64, 128, 256 })
        icon.addFile(QStringLiteral(":/velumark/icons/velumark-%1.png").arg(size));
    return icon;
}

QString iconPath32()
{
    return QStringLiteral(":/velumark/velumark-32.png");
}

QString aboutPicturePath()
{
    return QStringLiteral(":/velumark/about.png");
}

QImage aboutPicture()
{
    initResources();
    return QImage(aboutPicturePath());
}

} // namespace ProgramIdentity
