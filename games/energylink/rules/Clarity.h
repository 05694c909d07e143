// How a level reads on screen: nodes well apart, no node sitting on a line it
// does not end, no two lines along each other, every node on the board. The
// level generator keeps only levels that pass.
#pragma once

#include <string>
#include <vector>

#include "games/energylink/rules/Level.h"

namespace energylink {

// In level units (the board is kBoardUnits across, about 1000 canvas units
// on a phone-sized screen, so 1 level unit is about 1.6 canvas units).
// Node centres at least this far apart: a node is drawn 80 units wide.
inline constexpr float kMinNodeGap = 100.f;
// A line passes at least this far from the centre of a node it does not end.
inline constexpr float kLineClearance = 40.f;
// Two lines leaving one node differ in direction by at least this (degrees),
// so they never run along each other near the node.
inline constexpr float kMinLineAngle = 14.f;

struct Point {
    float x = 0, y = 0;
};

float Distance(Point a, Point b);
float DistanceToSegment(Point p, Point a, Point b);
// The open segments cross at one point inside both (shared ends do not count).
bool SegmentsCross(Point a, Point b, Point c, Point d);
// The segments lie on one line and share more than a point.
bool SegmentsOverlap(Point a, Point b, Point c, Point d);

// Every clarity rule the level breaks, as readable sentences; empty when it
// reads clearly.
std::vector<std::string> ClarityProblems(const Level& level);

// Pairs of lines that cross each other.
int CountCrossings(const Level& level);

}  // namespace energylink
