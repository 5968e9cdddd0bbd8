#include "core/startup/CommandLine.h"
#include "core/startup/DisplayCheck.h"
#include "core/startup/ProcessSetup.h"
#include "gui/main/frmVelumarkMain.h"
#include "gui/shell/AppLook.h"
#include "gui/shell/ProgramIdentity.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char *argv[])
{
    // A size limit or a closed pipe makes a write fail with a reason instead of ending the program.
    ProcessSetup::apply();
    // --help, --version and a wrong argument are answered before Qt looks for a display.
    const CommandLine commandLine = CommandLine::fromMain(argc, argv);
    if (commandLine.action() != CommandLine::Action::Run)
        return commandLine.respond();

    // Without a display Qt would abort with several lines; say in one line what to do instead.
    const DisplayCheck displayCheck(commandLine);
    if (!displayCheck.displayNamed()) {
        std::fprintf(stderr, "%s\n", displayCheck.failureLine().toLocal8Bit().constData());
        return EXIT_FAILURE;
    }
    auto displayGuard = std::make_unique<DisplayCheck::Guard>(displayCheck);
    QApplication app(argc, argv);
    displayGuard.reset();

    ProgramIdentity::apply(app);
    AppLook::apply(app);

    // The main window owns every other window; it goes before the application does.
    auto mainWindow = std::make_unique<frmVelumarkMain>();
    mainWindow->show();
    const int status = QApplication::exec();
    mainWindow.reset();
    // A window that its close box discarded and that the stopped event loop never deleted.
    FormWindow::discardAll();
    return status;
}
