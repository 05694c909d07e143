// Writes the 260 energy-link levels, one line each, to the file named on the
// command line (or standard output), or reports the figures of a level file:
//
//   energylink_levels content/datas/datas
//   energylink_levels --report content/datas/datas
//
// Each level starts as a random walk over lines between scattered nodes;
// then small loops of lines are added or taken away while that brings the
// level's difficulty to its place in the ramp, and the stored path is a walk
// over the final lines, so every level can be traced in one stroke. The ramp
// runs from a triangle to 17 nodes with many crossings, and from closed
// circuits (start anywhere) to open paths that must start at one of the two
// nodes with an odd number of lines. What makes a level hard is measured, not
// guessed: a stroke that starts at a legal node and then takes any untraced
// line solves each level less often than the one before it on average, down
// to under a tenth over the last fifty (branches that trap a stroke taking
// them too early). No graph comes twice, however it is drawn, and bare rings
// appear only among the first levels. A level is kept only when it reads
// clearly (Clarity.h) and the level reader accepts it; the output depends
// only on the level index and the levels before it, so a rerun writes the
// same file.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "games/energylink/rules/Clarity.h"
#include "games/energylink/rules/Level.h"
#include "tools/energylink/Measures.h"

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
    // Nodes grow fastest early on, then steadily to 17.
    t.nodes = std::min(
        17, 4 + static_cast<int>(std::floor(std::pow(d, 0.7) * 13.5 + (index % 3) * 0.34)));
    const double extra = 0.2 + 0.8 * d;  // links beyond a simple path through every node
    t.links = t.nodes - 1 + std::max(1, static_cast<int>(std::round(t.nodes * extra)));
    t.minCrossings = static_cast<int>(std::floor(std::pow(d, 1.5) * 14));
    t.open = index >= 2 && index % 3 != 0;
    // A closed level that is not a bare ring needs a node with four lines.
    if (!t.open && index >= 2) {
        t.nodes = std::max(t.nodes, 5);
        t.links = std::max(t.links, t.nodes + 2);
    }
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

namespace m = energylink::measures;

// Strokes per measurement: enough for the share to be good to about one
// percentage point.
constexpr int kTrials = 3000;
// Bare rings allowed, all among the first kRingLevels levels.
constexpr int kMaxRings = 3;
constexpr int kRingLevels = 10;
// The last kHardLevels levels are solved by at most kHardShare of random strokes.
constexpr int kHardLevels = 50;
constexpr double kHardShare = 0.08;

// The share of random strokes a level at `index` should be solved by: from
// all of them at the start, falling steadily to kHardShare by the hard levels.
struct Window {
    double low = 0, high = 1;
};
Window WindowFor(int index) {
    const int rampEnd = energylink::kTotalLevels - kHardLevels;
    if (index >= rampEnd) return {0.0, kHardShare};
    const double f = index / double(rampEnd);
    const double middle = 1.0 - (1.0 - kHardShare) * std::pow(f, 0.85);
    return {std::max(0.0, middle - 0.2), std::min(1.0, middle + 0.1)};
}

m::Graph GraphOf(const Level& level) {
    m::Graph g;
    g.n = static_cast<int>(level.nodes.size());
    for (const auto& l : level.links) g.edges.push_back({l.a - 1, l.b - 1});
    return g;
}

double RandomShare(const m::Graph& g, int index) {
    return m::SolveRate(g, m::Player::Random, kTrials, 1000u + static_cast<uint32_t>(index));
}

// The levels kept so far: no new level may repeat one of their graphs.
struct Made {
    std::vector<m::Graph> graphs;
    int rings = 0;
};

bool Fresh(const m::Graph& g, const Made& made) {
    for (const m::Graph& h : made.graphs)
        if (m::Isomorphic(g, h)) return false;
    return true;
}

// A walk over every line once, from a legal start (an odd node when there
// are two), by Hierholzer's splicing; empty when the lines are not connected.
std::vector<int> EulerWalk(int n, const std::vector<std::pair<int, int>>& edges,
                           std::mt19937& rng) {
    std::vector<std::vector<std::pair<int, int>>> adj(n);
    for (int e = 0; e < static_cast<int>(edges.size()); ++e) {
        adj[edges[e].first].push_back({edges[e].second, e});
        adj[edges[e].second].push_back({edges[e].first, e});
    }
    std::vector<int> odd;
    for (int v = 0; v < n; ++v) {
        if (adj[v].empty()) return {};
        if (adj[v].size() % 2) odd.push_back(v);
        std::shuffle(adj[v].begin(), adj[v].end(), rng);
    }
    if (odd.size() != 0 && odd.size() != 2) return {};
    int start = odd.empty() ? static_cast<int>(rng() % n) : odd[rng() % 2];
    std::vector<char> used(edges.size(), 0);
    std::vector<size_t> next(n, 0);
    std::vector<int> stack{start}, walk;
    while (!stack.empty()) {
        const int v = stack.back();
        while (next[v] < adj[v].size() && used[adj[v][next[v]].second]) ++next[v];
        if (next[v] == adj[v].size()) {
            walk.push_back(v);
            stack.pop_back();
        } else {
            used[adj[v][next[v]].second] = 1;
            stack.push_back(adj[v][next[v]].first);
        }
    }
    if (walk.size() != edges.size() + 1) return {};
    return walk;
}

// A short closed loop of candidate lines (three or four of them): toggling
// every line of a loop keeps each node's count of lines odd or even, so a
// level stays traceable from the same kind of start.
std::vector<std::pair<int, int>> RandomLoop(const std::vector<std::vector<int>>& adj,
                                            std::mt19937& rng) {
    const int n = static_cast<int>(adj.size());
    for (int attempt = 0; attempt < 50; ++attempt) {
        const int a = static_cast<int>(rng() % n);
        if (adj[a].size() < 2) continue;
        const int b = adj[a][rng() % adj[a].size()];
        const int c = adj[b][rng() % adj[b].size()];
        if (c == a) continue;
        auto linked = [&](int x, int y) {
            return std::find(adj[x].begin(), adj[x].end(), y) != adj[x].end();
        };
        if (linked(c, a) && rng() % 2) return {{a, b}, {b, c}, {c, a}};
        const int d = adj[c][rng() % adj[c].size()];
        if (d == a || d == b || !linked(d, a)) continue;
        return {{a, b}, {b, c}, {c, d}, {d, a}};
    }
    return {};
}

bool MakeLevel(int index, Made& made, std::string& line) {
    if (index == 0) {
        // The first level is drawn by hand: a wide triangle, the instruction's example.
        Level triangle;
        triangle.nodes = {{1, 300, 540}, {2, 60, 125}, {3, 540, 125}};
        triangle.links = {{1, 2}, {2, 3}, {3, 1}};
        triangle.path = {1, 2, 3, 1};
        line = energylink::WriteLevel(triangle);
        made.graphs.push_back(GraphOf(triangle));
        ++made.rings;
        return energylink::ClarityProblems(triangle).empty() && energylink::ReadLevel(line).level;
    }
    std::mt19937 rng(7919u * static_cast<unsigned>(index) + 17u);
    const Target base = TargetFor(index);
    const Window want0 = WindowFor(index);
    int noWalk = 0, unclear = 0, unreached = 0, outside = 0, seen = 0;
    for (int round = 0; round < 400; ++round) {
        Target t = base;
        // Small boards run out of graphs not seen before: try a node or two more.
        const int moreNodes = (round / 25) % 3;
        t.nodes += moreNodes;
        t.links += moreNodes + static_cast<int>(rng() % 3) - 1;
        t.links = std::max(t.open ? t.nodes - 1 : t.nodes, t.links);
        if (!t.open && index >= 2) t.links = std::max(t.links, t.nodes + 2);
        // Found nothing for a long while: accept a little more either side.
        const double slack = 0.03 * (round / 25);
        const Window want{want0.low - slack, want0.high + slack};
        t.minCrossings = std::max(0, t.minCrossings - round / 40);
        std::vector<Point> pts = Scatter(t.nodes, rng);
        if (pts.empty()) continue;
        auto adj = Candidates(pts);
        std::vector<int> walk;
        for (int w = 0; w < 200 && walk.empty(); ++w) walk = Walk(pts, adj, t, rng);
        if (walk.empty()) {
            ++noWalk;
            continue;
        }
        // The lines of the walk, then a climb: toggle small loops of lines
        // while that brings the random stroke's share towards the window.
        std::set<std::pair<int, int>> lines;
        for (size_t i = 0; i + 1 < walk.size(); ++i)
            lines.insert({std::min(walk[i], walk[i + 1]), std::max(walk[i], walk[i + 1])});
        auto score = [&](double share) {
            return std::max(0.0, share - want.high) + std::max(0.0, want.low - share);
        };
        auto judge = [&](const std::set<std::pair<int, int>>& ls, Level* out, double* quick) {
            const std::vector<std::pair<int, int>> edges(ls.begin(), ls.end());
            if (static_cast<int>(edges.size()) > energylink::kMaxLinks) return false;
            // Lines at a node keep the walk's margin over the clarity rule's angle.
            std::vector<std::vector<int>> at(static_cast<size_t>(t.nodes));
            for (auto [a, b] : edges) {
                if (!AngleOk(pts, a, b, at) || !AngleOk(pts, b, a, at)) return false;
                at[static_cast<size_t>(a)].push_back(b);
                at[static_cast<size_t>(b)].push_back(a);
            }
            std::vector<int> path = EulerWalk(t.nodes, edges, rng);
            if (path.empty()) return false;
            Level level = Build(pts, path);
            if (energylink::CountCrossings(level) < t.minCrossings ||
                !energylink::ClarityProblems(level).empty())
                return false;
            const m::Graph g = GraphOf(level);
            if (m::IsRing(g) && (index >= kRingLevels || made.rings >= kMaxRings)) return false;
            *quick = m::SolveRate(g, m::Player::Random, 500, 7u);
            *out = std::move(level);
            return true;
        };
        Level level;
        double quick = 0;
        if (!judge(lines, &level, &quick)) {
            ++unclear;
            continue;
        }
        const int steps = want.high < 0.3 ? 4000 : 300;
        for (int step = 0; step < steps; ++step) {
            if (score(quick) == 0) {
                const m::Graph g = GraphOf(level);
                const double share = RandomShare(g, index);
                if (share <= want.high && share >= want.low) {
                    if (!Fresh(g, made)) {
                        ++seen;
                    } else {
                        line = energylink::WriteLevel(level);
                        if (energylink::ReadLevel(line).level) {
                            made.graphs.push_back(g);
                            if (m::IsRing(g)) ++made.rings;
                            return true;
                        }
                    }
                } else {
                    ++outside;
                }
            }
            std::vector<std::pair<int, int>> loop = RandomLoop(adj, rng);
            if (loop.empty()) break;
            std::set<std::pair<int, int>> next = lines;
            for (auto [a, b] : loop) {
                const std::pair<int, int> key{std::min(a, b), std::max(a, b)};
                if (!next.erase(key)) next.insert(key);
            }
            Level nextLevel;
            double nextQuick = 0;
            if (!judge(next, &nextLevel, &nextQuick)) continue;
            // Mostly downhill, now and then a step up to leave a dead end.
            if (score(nextQuick) <= score(quick) ||
                (score(nextQuick) < score(quick) + 0.03 && rng() % 20 == 0)) {
                lines = std::move(next);
                level = std::move(nextLevel);
                quick = nextQuick;
            }
        }
        ++unreached;
    }
    std::fprintf(stderr,
                 "\nlevel %d: no walk %d, unclear %d, not reached %d, just outside %d, seen "
                 "before %d\n",
                 index + 1, noWalk, unclear, unreached, outside, seen);
    return false;
}

// The figures of a level file: random and greedy solve shares by band of 26
// levels and over the last 50, repeated graphs and rings.
int Report(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<m::Graph> graphs;
    for (std::string_view l : energylink::SplitLevelFile(text)) {
        auto read = energylink::ReadLevel(l);
        if (!read.level) {
            std::fprintf(stderr, "energylink_levels: %s: level %zu: %s\n", path.c_str(),
                         graphs.size(), read.error.c_str());
            return 1;
        }
        graphs.push_back(GraphOf(*read.level));
    }
    const int n = static_cast<int>(graphs.size());
    std::vector<double> random(n), greedy(n);
    for (int i = 0; i < n; ++i) {
        random[i] = m::SolveRate(graphs[i], m::Player::Random, 4000, 99u + i);
        greedy[i] = m::SolveRate(graphs[i], m::Player::Greedy, 4000, 99u + i);
    }
    std::printf("%d levels\nlevels     random stroke  greedy stroke\n", n);
    auto band = [&](int from, int to) {
        double r = 0, g = 0;
        for (int i = from; i < to; ++i) {
            r += random[i];
            g += greedy[i];
        }
        std::printf("%3d-%3d    %5.1f %%        %5.1f %%\n", from + 1, to, 100 * r / (to - from),
                    100 * g / (to - from));
    };
    for (int from = 0; from < n; from += 26) band(from, std::min(n, from + 26));
    if (n > kHardLevels) band(n - kHardLevels, n);
    int repeats = 0, rings = 0, lateRings = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < i; ++j)
            if (m::Isomorphic(graphs[i], graphs[j])) {
                ++repeats;
                break;
            }
        if (m::IsRing(graphs[i])) {
            ++rings;
            if (i >= kRingLevels) ++lateRings;
        }
    }
    std::printf("levels repeating an earlier graph: %d\nrings: %d (%d after level %d)\n", repeats,
                rings, lateRings, kRingLevels);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--report") return Report(argv[2]);
    std::string out;
    Made made;
    for (int i = 0; i < energylink::kTotalLevels; ++i) {
        std::string line;
        if (!MakeLevel(i, made, line)) {
            std::fprintf(stderr, "energylink_levels: no level found for index %d\n", i);
            return 1;
        }
        std::fprintf(stderr, "\rlevel %d", i + 1);
        out += line;
        if (i + 1 < energylink::kTotalLevels) out += '\n';
    }
    std::fprintf(stderr, "\n");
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
