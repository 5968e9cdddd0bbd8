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
    frmVelumarkMain *main = new frmVelumarkMain;
    FirstPaintExit exit(main);
    main->show();
    const int status = QApplication::exec();
    FormWindow::discardAll();
    return status;
}
