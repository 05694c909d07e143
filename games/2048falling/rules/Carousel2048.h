// The character carousel of falling 2048 as plain data: which character is
// current, where each one stands (in a row or on a circle), which are
// unlocked, and how a swipe across it picks the next one.
#pragma once

#include <string>
#include <string_view>

namespace _2048FALLING {

struct CarouselPlace {
    float x = 0;
    float z = 0;  // towards the viewer; the current one is moved forward
    float scale = 1;
};

struct CarouselSettings {
    int style = 0;                        // 0 = row, 1 = circle
    float characterSpace = 3;             // row spacing
    float characterScrollerRadius = 100;  // circle radius
    float maxScale = 1.5f;                // scale of the current one
    float moveForwardAmount = 2;          // row style: forward shift of the current one
    float swipeThreshold = 60;            // pointer travel that counts as a swipe
    float minSwipeSpeed = 200;            // travel per second that counts as a flick
};

// The place of character `index` of `count` while `current` is selected.
// Row: spaced by characterSpace, the current one at x = 0. Circle: 2π/count
// apart with the current one in front. count <= 0 gives the origin.
CarouselPlace PlaceOf(int index, int current, int count, const CarouselSettings& settings);

// The step a swipe gives: travel `dx` (canvas units, right positive) over
// `seconds`. A long swipe or a quick flick moves by one: to the next
// character when the finger went left, to the previous when it went right;
// anything else is 0. A time of 0 (press and release in one frame) is
// judged by distance alone, never by dividing by it.
int SwipeStep(float dx, float seconds, const CarouselSettings& settings);

}  // namespace _2048FALLING
