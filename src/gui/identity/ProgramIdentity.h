#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

class QApplication;

// What the program says about itself: its name and version, its icon, and the About picture.
namespace ProgramIdentity {

// The name and version, and the icon that every window shows in its title bar.
void apply(QApplication &app);

QString applicationName();
QString version();
// The name with the short version, as the About window and the version resource show it: "Velumark v0.92".
QString productName();

// The entry of the desktop menu that starts the program; Wayland shells find the icon through it.
QString desktopFileName();

// The 32 x 32 sixteen-colour program icon, with smoother pictures for the other sizes.
QIcon icon();

// Resource paths, for whoever needs the pictures themselves.
QString iconPath32();
QString aboutPicturePath();

// The 512 x 384 picture with a 256-colour palette that the About window shows.
QImage aboutPicture();

} // namespace ProgramIdentity
