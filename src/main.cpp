#include "shell/AppLook.h"
#include "shell/ProcessSetup.h"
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
    ProcessSetup::apply();
    if (!displayAvailable()) {
        std::fprintf(stderr, "velumark: no display found; run it on a desktop, or on a virtual display: xvfb-run %s\n",
                     argv[0]);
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
