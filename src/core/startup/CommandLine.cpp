#include "CommandLine.h"

#include "VelumarkVersion.h"

#include <cstdio>

namespace {

// Qt's documented options: those that take the next argument as their value, those that stand
// alone, and those written as "-option=value". Qt accepts each with one dash or two.
const char *const qtOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "session",
    "display",
    "geometry",
    "title",
    "icon",
    "name",
    "style",
    "stylesheet",
};
const char *const qtFlags[] = { "reverse", "widgetcount", "nograb", "dograb", "sync" };
const char *const qtOptionsWithEquals[] = { "style=", "stylesheet=", "qmljsdebugger=" };

template <std::size_t N> bool listed(const char *const (&names)[N], const QString &name)
{
    for (const char *known : names) {
        if (name == QLatin1String(known))
            return true;
    }
    return false;
}

template <std::size_t N> bool startsWithListed(const char *const (&prefixes)[N], const QString &name)
{
    for (const char *known : prefixes) {
        if (name.startsWith(QLatin1String(known)))
            return true;
    }
    return false;
}

} // namespace

CommandLine::CommandLine(const QStringList &arguments, const QString &program)
    : m_program(program)
{
    bool help = false;
    bool version = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            help = true;
            continue;
        }
        if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
            version = true;
            continue;
        }
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2) {
            m_action = Action::Refuse;
            m_fault = Fault::UnexpectedArgument;
            m_faultyArgument = argument;
            return;
        }
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        if (listed(qtFlags, name) || startsWithListed(qtOptionsWithEquals, name))
            continue;
        if (listed(qtOptionsWithValue, name)) {
            if (i + 1 >= arguments.size()) {
                m_action = Action::Refuse;
                m_fault = Fault::MissingValue;
                m_faultyArgument = argument;
                return;
            }
            const QString &value = arguments.at(++i);
            if (name == QLatin1String("platform"))
                m_platform = value;
            else if (name == QLatin1String("display"))
                m_display = value;
            continue;
        }
        m_action = Action::Refuse;
        m_fault = Fault::UnknownOption;
        m_faultyArgument = argument;
        return;
    }
    if (help)
        m_action = Action::Help;
    else if (version)
        m_action = Action::Version;
}

CommandLine CommandLine::fromMain(int argc, const char *const *argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return CommandLine(arguments, argc > 0 ? QString::fromLocal8Bit(argv[0]) : QStringLiteral("velumark"));
}

QString CommandLine::refusal() const
{
    QString problem;
    switch (m_fault) {
    case Fault::UnexpectedArgument:
        //: Said on the command line after "velumark: "; %1 is the argument as typed, and "(see 'velumark
        //: --help')" follows.
        problem = tr("unexpected argument '%1': Velumark opens no files").arg(m_faultyArgument);
        break;
    case Fault::MissingValue:
        //: Said on the command line after "velumark: "; %1 is the argument as typed, and "(see 'velumark
        //: --help')" follows.
        problem = tr("option '%1' needs a value").arg(m_faultyArgument);
        break;
    case Fault::UnknownOption:
        //: Said on the command line after "velumark: "; %1 is the argument as typed, and "(see 'velumark
        //: --help')" follows.
        problem = tr("unknown option '%1'").arg(m_faultyArgument);
        break;
    case Fault::None:
        return QString();
    }
    //: Follows the one line that refuses a command line.
    return QStringLiteral("velumark: ") + problem + QLatin1Char(' ') + tr("(see 'velumark --help')");
}

QString CommandLine::helpText()
{
    return tr("Usage: velumark [Qt options]\n"
              "Writes the skeleton of an HTML page from the settings of one window.\n"
              "\n"
              "  -h, --help     print this help and exit\n"
              "  -v, --version  print the version and exit\n"
              "\n"
              "Qt's own options, such as -platform, -display and -style, are passed on to Qt.\n"
              "Velumark needs a display; xvfb-run velumark runs it on a virtual one.\n"
              "More in the manual page velumark(1).\n");
}

QString CommandLine::versionText()
{
    return QStringLiteral("Velumark " VELUMARK_VERSION "\n")
        + tr("Copyright (c) the Velumark developers; released under the MIT licence.\n");
}

int CommandLine::respond() const
{
    switch (m_action) {
    case Action::Help:
    case Action::Version: {
        const QString text = m_action == Action::Help ? helpText() : versionText();
        std::fputs(text.toLocal8Bit().constData(), stdout);
        // A text that could not be written (a full disk, a closed pipe) is a failure.
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    case Action::Refuse:
        std::fprintf(stderr, "%s\n", refusal().toLocal8Bit().constData());
        return 2;
    case Action::Run:
        break;
    }
    return 0;
}
