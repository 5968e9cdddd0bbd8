/*
 * Ignores SIGXFSZ and SIGPIPE, so such writes fail with errors instead.
 */
#include "ProcessSetup.h"

#include <csignal>

namespace ProcessSetup {

void apply()
{
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace ProcessSetup
