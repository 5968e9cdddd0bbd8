#include "shell/AppLook.h"
#include "shell/ProgramIdentity.h"
#include "shell/frmVelumarkMain.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts with a long message when it finds no display; say in one line what to do instead.
bool displayAvailable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const bool chosenPlatform = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const bool display = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    return chosenPlatform || display;
#else
    return true;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs("velumark: no display found; start it on a desktop, or without one through "
                   "xvfb-run (xvfb-run velumark)\n",
                   stderr);
        return EXIT_FAILURE;
    }

    QApplication app(argc, argv);
    ProgramIdentity::apply(app);
    AppLook::apply(app);

    FormInstance<frmVelumarkMain>::get()->show();
    const int status = QApplication::exec();
    FormWindow::discardAll();
    return status;
}
