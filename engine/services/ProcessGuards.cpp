/*
 * Installs SIG_IGN for SIGXFSZ through sigaction; the setting covers every thread of the process.
 */
#include "engine/services/ProcessGuards.h"

#include <signal.h>

namespace engine {

void IgnoreFileSizeLimitSignal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace engine
