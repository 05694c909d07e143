// The web page's frame loop: the browser calls one frame at a time (its
// animation frames), so the engine never blocks the page. Between frames the
// loop runs slices of background work, writes changed storage through to
// IndexedDB, and, once a frame drew nothing new and nothing is pending, stops
// asking for animation frames: a page at rest sleeps until the engine's next
// due time (a routine's wait, a clock text's next change), or for good when
// only input can change anything, and any input or finished request brings
// the animation frames back at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Engine;
namespace sdl {
class SdlBackend;
}
}  // namespace engine

namespace engine::web {

struct LoopOptions {
    // Runs after every frame (the app's audio clock, the HTTP poll).
    std::function<void()> afterFrame;
    // True while something is still under way that needs frames (requests).
    std::function<bool()> busy;
};

// Starts the loop and returns; the page keeps running after main returns.
// The engine and backend must live for the rest of the page's life.
void StartMainLoop(Engine& engine, sdl::SdlBackend& backend, LoopOptions options);

// Brings animation frames back now (input arrived, a request finished).
void Wake();

// Answers the app's request to quit as a page can: the request is taken
// back and the browser goes back to the page before this one, if any.
void LeavePage(Engine& engine);

// The longest frame since the last call, in milliseconds (then the frame
// costs are counted afresh).
double TakeLongestFrameMs();

// The cost of the frames since the last TakeLongestFrameMs at a fraction
// of their distribution (0.95: the 95th percentile), in milliseconds.
double FrameCostPercentileMs(double fraction);

// The same over the display's frames at 60 Hz since then: the frames the
// loop slept through at rest count as costing nothing.
double DisplayFramePercentileMs(double fraction);

// Runs one frame now, outside the animation frames.
void FrameNow();

// The page was hidden or shown again: a hidden page gets no animation
// frames, so its frames come from a timer until it rests, the first at once.
void PageShown(bool shown);

// The page was resized: the next frame is drawn whole, and comes now.
void Resized();

// How many times the loop has begun a rest, for the bench.
uint64_t RestsBegun();

// Presses and releases the back key (the browser's back button).
void PressBack();

// Makes the data folder at `folder` persistent: writes that reach it are
// flushed to the browser's storage after the frame they happen in. The
// folder was mounted and filled by the page's start-up script; when the
// browser refused its storage, `refusal` explains why (once, in the log and
// in an alert), and the games play on with what is kept in memory.
void UsePersistentFolder(const std::string& folder);

// The browser's refusal of its storage at start-up, empty when it was granted.
std::string StorageRefusal();

}  // namespace engine::web
