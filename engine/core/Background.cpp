/*
 * Counts background pieces from start to end and holds the queue that a single-threaded build
 * drains between frames. Queue appends a piece, RunBackgroundSlices takes them oldest first, and
 * Started and Ended move an atomic count that other threads may read.
 */
#include "engine/core/Background.h"

#include <sys/resource.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/syscall.h>
#endif

#include <atomic>
#include <chrono>
#include <deque>

namespace engine {
namespace {
std::atomic<int> g_running{0};
std::atomic<void (*)()> g_onEnded{nullptr};
// Pieces waiting for a slice of the main loop (single-threaded builds).
std::deque<std::function<void()>>& Queued() {
    static std::deque<std::function<void()>> queue;
    return queue;
}
}  // namespace

void SetOnBackgroundWorkEnded(void (*hook)()) {
    g_onEnded.store(hook, std::memory_order_release);
}

int BackgroundWorkRunning() {
    return g_running.load(std::memory_order_acquire);
}

int RunBackgroundSlices(double budgetMs) {
    auto& queue = Queued();
    const auto start = std::chrono::steady_clock::now();
    while (!queue.empty()) {
        // The piece leaves the queue before it runs, so it may queue further pieces itself.
        auto piece = std::move(queue.front());
        queue.pop_front();
        piece();
        const std::chrono::duration<double, std::milli> spent =
            std::chrono::steady_clock::now() - start;
        // Time is checked only after a piece: with 3 ms pieces and a budget of 4, two run.
        if (spent.count() >= budgetMs) break;
    }
    return static_cast<int>(queue.size());
}

namespace background_detail {

void Started() {
    g_running.fetch_add(1, std::memory_order_acq_rel);
}

void Ended() {
    // The count drops before the hook is called, so the hook already sees this piece as finished.
    g_running.fetch_sub(1, std::memory_order_acq_rel);
    if (auto* hook = g_onEnded.load(std::memory_order_acquire)) hook();
}

void Queue(std::function<void()> piece) {
    Queued().push_back(std::move(piece));
}

void LowerThisThreadsPriority() {
#if defined(__linux__) && defined(SYS_gettid)
    // Linux gives each thread its own nice value.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
}

}  // namespace background_detail
}  // namespace engine
