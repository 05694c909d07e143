#include "engine/core/Background.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

namespace engine {
namespace {
std::atomic<int> g_running{0};
std::atomic<void (*)()> g_onEnded{nullptr};
}  // namespace

void SetOnBackgroundWorkEnded(void (*hook)()) {
    g_onEnded.store(hook, std::memory_order_release);
}

int BackgroundWorkRunning() {
    return g_running.load(std::memory_order_acquire);
}

namespace background_detail {

void Started() {
    g_running.fetch_add(1, std::memory_order_acq_rel);
}

void Ended() {
    g_running.fetch_sub(1, std::memory_order_acq_rel);
    if (auto* hook = g_onEnded.load(std::memory_order_acquire)) hook();
}

void LowerThisThreadsPriority() {
    // Linux gives each thread its own nice value.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
}

}  // namespace background_detail
}  // namespace engine
