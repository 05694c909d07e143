// Work that can wait (art drawn ahead, files read and checked ahead, sounds
// made before a scene asks): each piece runs on its own thread below the
// frame loop's priority, so the frames on screen and the input come first,
// and is counted from the moment it is started until it ends.
//
//   if (auto done = engine::StartInBackground([] { return MakeArt(); }))
//       art = *done;                      // a std::shared_future of the result
//   // no thread to be had: the caller does the work itself when it needs it
#pragma once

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
struct EndsOnExit {
    ~EndsOnExit() { Ended(); }
};
}  // namespace background_detail

// Runs `work` on a new background thread; nullopt when no thread can be had.
template <class F>
auto StartInBackground(F work) -> std::optional<std::shared_future<std::invoke_result_t<F&>>> {
    background_detail::Started();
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
}

}  // namespace engine
