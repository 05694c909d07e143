/*
 * Works out menu paging with plain arithmetic: levels map to pages by integer division, a swipe
 * becomes a signed force, and that force with the page's position picks a move.
 */
#include "games/energylink/rules/LevelPages.h"

#include <algorithm>
#include <cmath>

namespace energylink {

int LastPage(int levels, int perPage) {
    if (perPage <= 0 || levels <= 0) return 0;
    return (levels - 1) / perPage;
}

int PageOf(int level, int perPage) {
    if (perPage <= 0 || level < 0) return 0;
    return level / perPage;
}

float SwipeForce(float dx, float dy, float frameTime, float elapsed, float maxForce) {
    float length = 0.35f * std::sqrt(dx * dx + dy * dy) * frameTime;
    if (dx < 0) length = -length;
    // Written as a negation so that a NaN time also lands here, ahead of the division.
    if (!(elapsed > 0)) {
        if (length == 0) return 0;
        return length < 0 ? -maxForce : maxForce;
    }
    float f = length / elapsed;
    if (!std::isfinite(f)) return 0;
    return std::clamp(f, -maxForce, maxForce);
}

PageMove SwipeTarget(float force, float pagePos, int screenWidth, int page, int lastPage) {
    int half = screenWidth / 2;
    int quarter = screenWidth / 4;
    PageMove m = PageMove::Stay;
    // Only the size of the force counts; the position picks the side. With W = 1000 and P = 400, a
    // flick gives Next and a slow drag Stay, since 400 is not below 250.
    if (std::fabs(force) >= 1) {
        if (pagePos < half)
            m = PageMove::Next;
        else if (pagePos > half)
            m = PageMove::Previous;
    } else {
        if (pagePos < quarter)
            m = PageMove::Next;
        else if (pagePos > screenWidth)
            m = PageMove::Previous;
    }
    if (m == PageMove::Next && !(page >= 0 && page < lastPage)) return PageMove::Stay;
    if (m == PageMove::Previous && !(page > 0 && page <= lastPage)) return PageMove::Stay;
    return m;
}

}  // namespace energylink
