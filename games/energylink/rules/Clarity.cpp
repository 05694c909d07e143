/*
 * Checks whether a level's drawing can be read clearly and counts how often its lines cross.
 * ClarityProblems runs the distance, overlap and angle tests over nodes and links and returns one
 * message per problem, so an empty list means none was found. Crossings are not problems here;
 * CountCrossings reports them separately. Everything works in board units on straight lines
 * between node centres.
 */
#include "games/energylink/rules/Clarity.h"

#include <algorithm>
#include <cmath>

namespace energylink {

namespace {

// Twice the signed area of triangle o, a, b: the sign tells on which side of line o-a point b
// lies, and 0 means on it. For (0,0), (10,0), (4,3) it is 30.
float Cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Node numbers start at 1, so number must lie between 1 and the node count.
Point At(const Level& level, int number) {
    const LevelNode& n = level.nodes[number - 1];
    return {n.x, n.y};
}

}  // namespace

float Distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

float DistanceToSegment(Point p, Point a, Point b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len2 = dx * dx + dy * dy;
    // A segment of no length would divide by zero below.
    if (len2 <= 0) return Distance(p, a);
    // Clamping keeps the nearest point on the segment. With a (0,0), b (10,0) and p (13,4), t goes
    // from 1.3 to 1 and the distance is 5.
    float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.f, 1.f);
    return Distance(p, {a.x + t * dx, a.y + t * dy});
}

// Each segment's ends must lie strictly on opposite sides of the other. Touching ends give 0, so
// lines meeting at a shared node do not cross, nor do collinear ones.
bool SegmentsCross(Point a, Point b, Point c, Point d) {
    float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool SegmentsOverlap(Point a, Point b, Point c, Point d) {
    float len = Distance(a, b);
    if (len <= 0) return false;
    // Collinear within a small tolerance of the line's length.
    float tol = 0.5f * len;
    // Cross is len times the distance from the line, so c and d may each be up to half a unit off
    // it.
    if (std::fabs(Cross(a, b, c)) > tol || std::fabs(Cross(a, b, d)) > tol) return false;
    float dx = (b.x - a.x) / len, dy = (b.y - a.y) / len;
    float t1 = (c.x - a.x) * dx + (c.y - a.y) * dy;
    float t2 = (d.x - a.x) * dx + (d.y - a.y) * dy;
    float lo = std::max(0.f, std::min(t1, t2)), hi = std::min(len, std::max(t1, t2));
    // Projected on a-b, the common stretch must exceed half a unit. For a-b from 0 to 10, c-d from
    // 6 to 20 shares 4 and overlaps; from 10 to 20 it shares 0 and does not.
    return hi - lo > 0.5f;
}

std::vector<std::string> ClarityProblems(const Level& level) {
    std::vector<std::string> problems;
    const int n = static_cast<int>(level.nodes.size());
    for (int i = 1; i <= n; ++i) {
        Point p = At(level, i);
        if (p.x < 0 || p.y < 0 || p.x > kBoardUnits || p.y > kBoardUnits)
            problems.push_back("node " + std::to_string(i) + " lies off the board");
        for (int j = i + 1; j <= n; ++j)
            if (Distance(p, At(level, j)) < kMinNodeGap)
                problems.push_back("nodes " + std::to_string(i) + " and " + std::to_string(j) +
                                   " are too close");
    }
    for (std::size_t li = 0; li < level.links.size(); ++li) {
        const LevelLink& l = level.links[li];
        Point a = At(level, l.a), b = At(level, l.b);
        const std::string name = "line " + std::to_string(l.Low()) + "-" + std::to_string(l.High());
        for (int k = 1; k <= n; ++k) {
            // A line always touches its own end nodes.
            if (k == l.a || k == l.b) continue;
            if (DistanceToSegment(At(level, k), a, b) < kLineClearance)
                problems.push_back(name + " passes over node " + std::to_string(k));
        }
        for (std::size_t lj = li + 1; lj < level.links.size(); ++lj) {
            const LevelLink& m = level.links[lj];
            Point c = At(level, m.a), d = At(level, m.b);
            if (SegmentsOverlap(a, b, c, d))
                problems.push_back(name + " runs along line " + std::to_string(m.Low()) + "-" +
                                   std::to_string(m.High()));
            // 0 is free to mean no common node because numbering starts at 1.
            int shared = (l.a == m.a || l.a == m.b) ? l.a : (l.b == m.a || l.b == m.b) ? l.b : 0;
            if (shared) {
                Point s = At(level, shared);
                Point u = At(level, l.a == shared ? l.b : l.a);
                Point v = At(level, m.a == shared ? m.b : m.a);
                float a1 = std::atan2(u.y - s.y, u.x - s.x), a2 = std::atan2(v.y - s.y, v.x - s.x);
                float diff = std::fabs(a1 - a2) * 57.29578f;
                // Takes the smaller angle across the wrap: directions of 170 and -170 degrees
                // differ by 340, which becomes 20.
                if (diff > 180) diff = 360 - diff;
                if (diff < kMinLineAngle)
                    problems.push_back(name + " and line " + std::to_string(m.Low()) + "-" +
                                       std::to_string(m.High()) + " leave node " +
                                       std::to_string(shared) + " too close together");
            }
        }
    }
    return problems;
}

int CountCrossings(const Level& level) {
    int count = 0;
    // Starting j after i counts each pair once, so three lines that all cross each other at
    // different points count 3.
    for (std::size_t i = 0; i < level.links.size(); ++i)
        for (std::size_t j = i + 1; j < level.links.size(); ++j) {
            const LevelLink& l = level.links[i];
            const LevelLink& m = level.links[j];
            if (SegmentsCross(At(level, l.a), At(level, l.b), At(level, m.a), At(level, m.b)))
                ++count;
        }
    return count;
}

}  // namespace energylink
