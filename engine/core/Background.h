// Work that can wait (art drawn ahead, files read and checked ahead, sounds
// made before a scene asks): each piece runs on its own thread below the
// frame loop's priority, so the frames on screen and the input come first,
// and is counted from the moment it is started until it ends.
//
//   if (auto done = engine::StartInBackground([] { return MakeArt(); }))
//       art = *done;                      // a std::shared_future of the result
//   // no thread to be had: the caller does the work itself when it needs it
//
// A build without threads (the web page) runs each piece in a slice of the
// main loop instead (RunBackgroundSlices, between frames), or at once when
// its result is asked for first; nothing ever waits for a thread there.
#pragma once

#include <functional>
#include <future>
#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>

namespace engine {

// Pieces of background work started and not yet ended.
int BackgroundWorkRunning();
// Called on the worker's thread as each piece ends (the window's loop wakes
// to take the result); must be safe to call from any thread.
void SetOnBackgroundWorkEnded(void (*hook)());

namespace background_detail {
void Started();
void Ended();
void LowerThisThreadsPriority();
// Single-threaded builds: a piece to run later on the main loop.
void Queue(std::function<void()> piece);
struct EndsOnExit {
    ~EndsOnExit() { Ended(); }
};
}  // namespace background_detail

// Runs queued pieces of background work for about `budgetMs` milliseconds
// (at least one piece when any is queued); returns how many are left. Only
// single-threaded builds queue work; elsewhere this returns 0 at once.
int RunBackgroundSlices(double budgetMs);

// Runs `work` on a new background thread; nullopt when no thread can be had.
template <class F>
auto StartInBackground(F work) -> std::optional<std::shared_future<std::invoke_result_t<F&>>> {
    background_detail::Started();
#ifdef __EMSCRIPTEN__
    auto done = std::async(std::launch::deferred,
                           [w = std::move(work)]() mutable {
                               background_detail::EndsOnExit ends;
                               return w();
                           })
                    .share();
    // A deferred future's wait() runs it, once: from the queue, or earlier
    // from whoever asks for the result.
    background_detail::Queue([done] { done.wait(); });
    return done;
#else
    try {
        return std::async(std::launch::async,
                          [w = std::move(work)]() mutable {
                              background_detail::EndsOnExit ends;
                              background_detail::LowerThisThreadsPriority();
                              return w();
                          })
            .share();
    } catch (const std::system_error&) {
        background_detail::Ended();
        return std::nullopt;
    }
#endif
}

}  // namespace engine
