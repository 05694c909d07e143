// Writes the 260 energy-link levels, one line each, to the file named on the
// command line (or standard output):
//
//   energylink_levels content/datas/datas
//
// Each level is a random walk over lines between scattered nodes; the walk
// is the solution path, so every level can be traced in one stroke. The ramp
// runs from a triangle to 14 nodes with many crossings, and from closed
// circuits (start anywhere) to open paths that must start at one of the two
// nodes with an odd number of lines. A level is kept only when it reads
// clearly (Clarity.h) and the level reader accepts it; the output depends
// only on the level index, so a rerun writes the same file.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "games/energylink/rules/Clarity.h"
#include "games/energylink/rules/Level.h"

namespace {

using energylink::Level;
using energylink::Point;

// What one level of the ramp asks for.
struct Target {
    int nodes = 3;
    int links = 3;
    int minCrossings = 0;
    bool open = false;  // start and end differ: the path must start at an odd node
};

Target TargetFor(int index) {
    Target t;
    if (index == 0) return t;  // the triangle
    const double d = index / double(energylink::kTotalLevels - 1);
    // Nodes grow fastest early on (4 to 6 over the first tenth), then steadily to 14.
    t.nodes = std::min(
        14, 4 + static_cast<int>(std::floor(std::pow(d, 0.7) * 10.5 + (index % 3) * 0.34)));
    const double extra = 0.2 + 0.8 * d;  // links beyond a simple path through every node
    t.links = t.nodes - 1 + std::max(1, static_cast<int>(std::round(t.nodes * extra)));
    t.minCrossings = static_cast<int>(std::floor(std::pow(d, 1.5) * 14));
    t.open = index >= 3 && index % 3 != 0;
    return t;
}

// Nodes scattered with the minimum gap, in a square that grows with their count.
std::vector<Point> Scatter(int count, std::mt19937& rng) {
    float side = std::min(energylink::kBoardUnits, 260.f + 26.f * count);
    float offset = (energylink::kBoardUnits - side) / 2;
    std::uniform_real_distribution<float> u(0, side);
    for (int attempt = 0; attempt < 200; ++attempt) {
        std::vector<Point> pts;
        for (int tries = 0; tries < 3000 && static_cast<int>(pts.size()) < count; ++tries) {
            Point p{offset + std::round(u(rng)), offset + std::round(u(rng))};
            bool ok = std::all_of(pts.begin(), pts.end(), [&](Point q) {
                return energylink::Distance(p, q) >= energylink::kMinNodeGap + 10;
            });
            if (ok) pts.push_back(p);
        }
        if (static_cast<int>(pts.size()) == count) return pts;
    }
    return {};
}

// Candidate lines: not too long, passing clear of every other node.
std::vector<std::vector<int>> Candidates(const std::vector<Point>& pts) {
    const int n = static_cast<int>(pts.size());
    std::vector<std::vector<int>> adj(n);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (energylink::Distance(pts[i], pts[j]) > 380) continue;
            bool clear = true;
            for (int k = 0; k < n && clear; ++k)
                if (k != i && k != j &&
                    energylink::DistanceToSegment(pts[k], pts[i], pts[j]) <
                        energylink::kLineClearance + 8)
                    clear = false;
            if (clear) {
                adj[i].push_back(j);
                adj[j].push_back(i);
            }
        }
    return adj;
}

bool AngleOk(const std::vector<Point>& pts, int at, int to,
             const std::vector<std::vector<int>>& used) {
    float a1 = std::atan2(pts[to].y - pts[at].y, pts[to].x - pts[at].x);
    for (int other : used[at]) {
        float a2 = std::atan2(pts[other].y - pts[at].y, pts[other].x - pts[at].x);
        float diff = std::fabs(a1 - a2) * 57.29578f;
        if (diff > 180) diff = 360 - diff;
        if (diff < energylink::kMinLineAngle + 4) return false;
    }
    return true;
}

// One random walk of `t.links` steps over unused candidate lines.
std::vector<int> Walk(const std::vector<Point>& pts, const std::vector<std::vector<int>>& adj,
                      const Target& t, std::mt19937& rng) {
    const int n = static_cast<int>(pts.size());
    std::vector<std::vector<int>> used(n);
    std::vector<bool> visited(n, false);
    int cur = std::uniform_int_distribution<int>(0, n - 1)(rng);
    std::vector<int> path{cur};
    visited[cur] = true;
    int unvisited = n - 1;
    while (static_cast<int>(path.size()) - 1 < t.links) {
        int stepsLeft = t.links - (static_cast<int>(path.size()) - 1);
        std::vector<int> options, fresh;
        for (int next : adj[cur]) {
            if (std::find(used[cur].begin(), used[cur].end(), next) != used[cur].end()) continue;
            if (!AngleOk(pts, cur, next, used) || !AngleOk(pts, next, cur, used)) continue;
            options.push_back(next);
            if (!visited[next]) fresh.push_back(next);
        }
        if (options.empty()) return {};
        // Head for new nodes when the steps left are only just enough to reach them all.
        const std::vector<int>& pool =
            (!fresh.empty() && (stepsLeft <= unvisited + 1 || rng() % 3 != 0)) ? fresh : options;
        int next =
            pool[std::uniform_int_distribution<int>(0, static_cast<int>(pool.size()) - 1)(rng)];
        used[cur].push_back(next);
        used[next].push_back(cur);
        if (!visited[next]) {
            visited[next] = true;
            --unvisited;
        }
        path.push_back(next);
        cur = next;
    }
    if (unvisited > 0) return {};
    bool closed = path.front() == path.back();
    if (closed == t.open) return {};
    return path;
}

// Small levels drawn at their scattered size would sit in a corner of the
// board: spread them about the board's centre until the longer side covers
// this share of it (never shrinking; distances and angles only grow).
constexpr float kFillShare = 0.8f;

std::vector<Point> Spread(std::vector<Point> pts) {
    float minx = pts[0].x, maxx = minx, miny = pts[0].y, maxy = miny;
    for (Point p : pts) {
        minx = std::min(minx, p.x);
        maxx = std::max(maxx, p.x);
        miny = std::min(miny, p.y);
        maxy = std::max(maxy, p.y);
    }
    const float extent = std::max(maxx - minx, maxy - miny);
    const float scale = std::max(1.f, energylink::kBoardUnits * kFillShare / std::max(extent, 1.f));
    const float cx = (minx + maxx) / 2, cy = (miny + maxy) / 2, mid = energylink::kBoardUnits / 2;
    for (Point& p : pts) {
        p.x = std::round(mid + (p.x - cx) * scale);
        p.y = std::round(mid + (p.y - cy) * scale);
    }
    return pts;
}

// Numbers the nodes top row first, left to right, and builds the level.
Level Build(const std::vector<Point>& scattered, const std::vector<int>& walk) {
    const std::vector<Point> pts = Spread(scattered);
    const int n = static_cast<int>(pts.size());
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        if (std::fabs(pts[a].y - pts[b].y) > 40) return pts[a].y > pts[b].y;
        return pts[a].x < pts[b].x;
    });
    std::vector<int> number(n);
    Level level;
    for (int i = 0; i < n; ++i) {
        number[order[i]] = i + 1;
        level.nodes.push_back({i + 1, pts[order[i]].x, pts[order[i]].y});
    }
    for (std::size_t i = 0; i + 1 < walk.size(); ++i)
        level.links.push_back({number[walk[i]], number[walk[i + 1]]});
    // Lines listed by their lower node, so the file does not spell out the path.
    std::sort(level.links.begin(), level.links.end(), [](const auto& a, const auto& b) {
        return a.Low() != b.Low() ? a.Low() < b.Low() : a.High() < b.High();
    });
    for (int k : walk) level.path.push_back(number[k]);
    return level;
}

bool MakeLevel(int index, std::string& line) {
    if (index == 0) {
        // The first level is drawn by hand: a wide triangle, the instruction's example.
        Level triangle;
        triangle.nodes = {{1, 300, 540}, {2, 60, 125}, {3, 540, 125}};
        triangle.links = {{1, 2}, {2, 3}, {3, 1}};
        triangle.path = {1, 2, 3, 1};
        line = energylink::WriteLevel(triangle);
        return energylink::ClarityProblems(triangle).empty() && energylink::ReadLevel(line).level;
    }
    std::mt19937 rng(7919u * static_cast<unsigned>(index) + 17u);
    Target t = TargetFor(index);
    for (int relax = 0; relax < 40; ++relax) {
        for (int layout = 0; layout < 60; ++layout) {
            std::vector<Point> pts = Scatter(t.nodes, rng);
            if (pts.empty()) continue;
            auto adj = Candidates(pts);
            for (int w = 0; w < 400; ++w) {
                std::vector<int> walk = Walk(pts, adj, t, rng);
                if (walk.empty()) continue;
                Level level = Build(pts, walk);
                if (energylink::CountCrossings(level) < t.minCrossings) continue;
                if (!energylink::ClarityProblems(level).empty()) continue;
                line = energylink::WriteLevel(level);
                auto back = energylink::ReadLevel(line);
                if (!back.level) continue;
                return true;
            }
        }
        // This ramp step is too tight for the layouts tried: ask a little less.
        if (t.minCrossings > 0)
            --t.minCrossings;
        else if (t.links > t.nodes)
            --t.links;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    for (int i = 0; i < energylink::kTotalLevels; ++i) {
        std::string line;
        if (!MakeLevel(i, line)) {
            std::fprintf(stderr, "energylink_levels: no level found for index %d\n", i);
            return 1;
        }
        out += line;
        if (i + 1 < energylink::kTotalLevels) out += '\n';
    }
    if (argc > 1) {
        std::ofstream f(argv[1], std::ios::binary);
        f << out;
        if (!f) {
            std::fprintf(stderr, "energylink_levels: cannot write %s\n", argv[1]);
            return 1;
        }
    } else {
        std::cout << out << '\n';
    }
    return 0;
}
