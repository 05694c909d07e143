// The paged level menu as plain numbers: how many pages, which page a level
// is on, the force of a swipe and where a swipe sends the menu.
#pragma once

namespace energylink {

inline constexpr int kLevelsPerPage = 10;
inline constexpr float kMaxSwipeForce = 15.f;

// Index of the last page: floor((levels - 1) / perPage); 25 for 260 levels.
int LastPage(int levels = 260, int perPage = kLevelsPerPage);
int PageOf(int level, int perPage = kLevelsPerPage);

// The force of a swipe that moved `dx`, `dy` canvas units between touch down
// and up, `elapsed` seconds apart, measured in a frame of `frameTime`
// seconds: 0.35 × distance × frameTime ÷ elapsed, negative for a leftward
// swipe, clamped to ±maxForce. A swipe with no time between down and up
// counts as the strongest flick in its direction (or 0 if it did not move).
float SwipeForce(float dx, float dy, float frameTime, float elapsed,
                 float maxForce = kMaxSwipeForce);

enum class PageMove { Next, Previous, Stay };

// Where a swipe ends, from the current page's horizontal screen position P
// and the screen width W: a flick (|force| >= 1) moves on when P < W/2 and
// back when P > W/2; a slow drag moves on when P < W/4 and back when P > W.
// Next at the last page, or Previous at the first, stays.
PageMove SwipeTarget(float force, float pagePos, int screenWidth, int page, int lastPage);

}  // namespace energylink
