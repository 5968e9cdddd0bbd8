// Velumark's own start-up, as src/main.cpp does it, ending at the first paint of the main window.

#include "FirstPaintExit.h"

#include "VelumarkVersion.h"
#include "gui/look/AppLook.h"
#include "gui/main/frmVelumarkMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velumark"));
    QApplication::setApplicationVersion(QStringLiteral(VELUMARK_VERSION));
    AppLook::apply(app);
    frmVelumarkMain main;
    FirstPaintExit exit(&main);
    main.show();
    return QApplication::exec();
}
