#include "ProcessSetup.h"

#include <QtGlobal>

#include <csignal>

namespace ProcessSetup {

void apply()
{
#ifdef Q_OS_UNIX
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

} // namespace ProcessSetup
