#include "core/startup/CommandLine.h"
#include "core/startup/DisplayCheck.h"
#include "core/startup/ProcessSetup.h"
#include "core/startup/Translations.h"
#include "gui/identity/ProgramIdentity.h"
#include "gui/identity/UserLanguage.h"
#include "gui/look/AppLook.h"
#include "gui/main/frmVelumarkMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcessEnvironment>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

int main(int argc, char *argv[])
{
    // A size limit or a closed pipe makes a write fail with a reason instead of ending the program.
    ProcessSetup::apply();
    const CommandLine commandLine = CommandLine::fromMain(argc, argv);
    std::optional<DisplayCheck> displayCheck;
    {
        // The answers to the command line and the line about a missing display speak the user's
        // language too. They come before Qt looks for a display: an application object of Qt Core
        // alone carries the translations for them, and goes before the real one is made.
        int coreArgc = 1;
        char programName[] = "velumark";
        char *coreArgv[] = { argc > 0 && argv[0] ? argv[0] : programName, nullptr };
        const QCoreApplication core(coreArgc, coreArgv);
        const Translations translations(Translations::userWishes(QProcessEnvironment::systemEnvironment()));
        // --help, --version and a wrong argument are answered before Qt looks for a display.
        if (commandLine.action() != CommandLine::Action::Run)
            return commandLine.respond();
        displayCheck.emplace(commandLine);
    }

    // Without a display Qt would abort with several lines; say in one line what to do instead.
    if (!displayCheck->displayNamed()) {
        std::fprintf(stderr, "%s\n", displayCheck->failureLine().toLocal8Bit().constData());
        return EXIT_FAILURE;
    }
    auto displayGuard = std::make_unique<DisplayCheck::Guard>(*displayCheck);
    QApplication app(argc, argv);
    displayGuard.reset();

    // Before anything measures or shows a text.
    const UserLanguage language(Translations::userWishes(QProcessEnvironment::systemEnvironment()));
    ProgramIdentity::apply(app);
    AppLook::apply(app);

    // The main window owns every other window, as their parent: they go with it, also one that its
    // close box discarded and that the stopped event loop never deleted. It goes before the
    // application does.
    auto mainWindow = std::make_unique<frmVelumarkMain>();
    mainWindow->show();
    const int status = QApplication::exec();
    mainWindow.reset();
    return status;
}
