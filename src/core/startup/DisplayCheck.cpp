#include "DisplayCheck.h"

#include "CommandLine.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

QString advice(const QString &program)
{
    //: Follows one of the reasons below on the same line, after "velumark: "; "it" is Velumark.
    //: %1 is the command that started it. "xvfb-run" is a command and stays.
    return QCoreApplication::translate("DisplayCheck", "; run it on a desktop, or on a virtual display: xvfb-run %1")
        .arg(program);
}

// A message held back while the guard lives, with copies of the texts its context points to.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QByteArray file;
    QByteArray function;
    int line;
    QString text;
};

QByteArray guardLine;
QList<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

void guardHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", guardLine.constData());
        std::fflush(stderr);
        // Qt is halfway through building the application object: leave without running destructors.
        std::_Exit(EXIT_FAILURE);
    }
    held.append({ type, QByteArray(context.category), QByteArray(context.file), QByteArray(context.function),
        context.line, text });
}

} // namespace

DisplayCheck::DisplayCheck(const CommandLine &commandLine)
{
    QString platform = commandLine.platform();
    if (platform.isEmpty())
        platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    QString display = commandLine.display();
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    const QString waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");

    m_named = !platform.isEmpty() || !display.isEmpty() || !waylandDisplay.isEmpty();

    // The platform name may carry options after a colon, and a list of fallbacks after semicolons.
    const QString plugin = platform.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0);
    QString problem;
    if (!m_named)
        //: Said on the command line after "velumark: "; the advice "; run it on a desktop..." follows.
        problem = tr("no display found");
    else if ((plugin.isEmpty() || plugin == QLatin1String("xcb")) && !display.isEmpty())
        //: Said on the command line after "velumark: "; the advice "; run it on a desktop..." follows.
        problem = tr("cannot open the display \"%1\"").arg(display);
    else if (plugin.startsWith(QLatin1String("wayland")) && !waylandDisplay.isEmpty())
        //: Said on the command line after "velumark: "; the advice "; run it on a desktop..." follows.
        problem = tr("cannot open the Wayland display \"%1\"").arg(waylandDisplay);
    else if (!plugin.isEmpty())
        //: Said on the command line after "velumark: "; the advice "; run it on a desktop..." follows.
        problem = tr("cannot start Qt's platform plugin \"%1\"").arg(plugin);
    else
        //: Said on the command line after "velumark: "; the advice "; run it on a desktop..." follows.
        problem = tr("cannot open a display");
    m_failureLine = QStringLiteral("velumark: ") + problem + advice(commandLine.program());
}

DisplayCheck::Guard::Guard(const DisplayCheck &check)
{
    guardLine = check.failureLine().toLocal8Bit();
    held.clear();
    previousHandler = qInstallMessageHandler(guardHandler);
}

DisplayCheck::Guard::~Guard()
{
    qInstallMessageHandler(previousHandler);
    const QList<HeldMessage> messages = std::exchange(held, {});
    for (const HeldMessage &message : messages) {
        const QMessageLogContext context(message.file.isNull() ? nullptr : message.file.constData(), message.line,
            message.function.isNull() ? nullptr : message.function.constData(),
            message.category.isNull() ? nullptr : message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}
