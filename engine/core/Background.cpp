#include "engine/core/Background.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

namespace engine {
namespace {
std::atomic<int> g_running{0};
}  // namespace

int BackgroundWorkRunning() {
    return g_running.load(std::memory_order_acquire);
}

namespace background_detail {

void Started() {
    g_running.fetch_add(1, std::memory_order_acq_rel);
}

void Ended() {
    g_running.fetch_sub(1, std::memory_order_acq_rel);
}

void LowerThisThreadsPriority() {
    // Linux gives each thread its own nice value.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
}

}  // namespace background_detail
}  // namespace engine
