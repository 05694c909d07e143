// Every shipped level, checked by code of its own rather than by the reader
// and generator it is meant to catch: nodes numbered in order, links valid
// and distinct, the stored path tracing every link once, an Euler walk that
// exists at all (and starts where it must), the board, and the clarity
// rules. Also the text tables: every key the game looks up, in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

#include "games/energylink/rules/Level.h"

namespace energylink {
namespace {

// Reads the shipped level and language files straight from the source tree and checks them with
// plain geometry and graph code. The first test verifies the format, the stored path and the
// spacing of every level; the later ones turn the same lines into zero-based graphs to look for
// repeats and to estimate difficulty by random play. They lean on the shape that the first test
// asserts. Only the timing test goes through the game's own SplitLevelFile and ReadLevel.
const std::filesystem::path kContent =
    std::filesystem::path(TOVANI_SOURCE_DIR) / "content" / "datas";

// A file that cannot be opened gives an empty string rather than an error, so the caller has to
// notice the empty text. Binary mode keeps any carriage returns in it.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

struct P {
    double x, y;
};

double Dist(P a, P b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Projects p onto the line through a and b, then clamps t to the segment. With a (0,0) and b
// (10,0), p (5,3) gives t 0.5 and distance 3, while p (13,4) gives t 1.3, clamped to 1, and
// distance 5. The ends must differ, since t is divided by the squared length.
double SegDist(P p, P a, P b) {
    double dx = b.x - a.x, dy = b.y - a.y,
           t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    t = std::max(0.0, std::min(1.0, t));
    return Dist(p, {a.x + t * dx, a.y + t * dy});
}

// Twice the signed area of the triangle o, a, b. The sign tells on which side of the line from o
// to a the point b lies, and 0 means all three are in line.
double Area2(P o, P a, P b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Both segments on one line (within a unit) and sharing more than a point.
bool Overlap(P a, P b, P c, P d) {
    double len = Dist(a, b);
    // Twice the area divided by the base length is the height, here the distance of c and d from
    // the line through a and b.
    if (std::fabs(Area2(a, b, c)) / len > 1 || std::fabs(Area2(a, b, d)) / len > 1) return false;
    double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
    double t1 = (c.x - a.x) * ux + (c.y - a.y) * uy, t2 = (d.x - a.x) * ux + (d.y - a.y) * uy;
    // Length of the shared stretch, measured along a to b. For a segment from 0 to 10, another
    // from 8 to 20 shares 10 - 8 = 2 and overlaps; one from 10 to 20 shares 0, so lines that
    // merely meet at a node pass.
    return std::min(len, std::max(t1, t2)) - std::max(0.0, std::min(t1, t2)) > 1;
}

// Whether some walk uses every edge once, starting at `start` (Fleury-free
// check: connected edges, and the right odd-degree count and start).
bool EulerWalkFrom(int start, int n, const std::vector<std::pair<int, int>>& edges,
                   bool* mustPickOdd) {
    // Nodes are numbered from 1, so slot 0 stays unused. The parent array is a union-find forest
    // that joins the two ends of each line.
    std::vector<int> degree(n + 1, 0), parent(n + 1);
    for (int i = 0; i <= n; ++i) parent[i] = i;
    auto find = [&](int v) {
        while (parent[v] != v) v = parent[v] = parent[parent[v]];
        return v;
    };
    for (auto [a, b] : edges) {
        ++degree[a];
        ++degree[b];
        parent[find(a)] = find(b);
    }
    std::set<int> roots;
    std::vector<int> odd;
    for (int v = 1; v <= n; ++v) {
        if (degree[v] == 0) return false;  // a node with no line cannot be visited
        roots.insert(find(v));
        if (degree[v] % 2) odd.push_back(v);
    }
    // More than one root means the lines fall into separate pieces, which no single stroke can
    // cover.
    if (roots.size() != 1) return false;
    *mustPickOdd = odd.size() == 2;
    if (odd.empty()) return true;
    return odd.size() == 2 && (start == odd[0] || start == odd[1]);
}

TEST(ShippedLevelsTest, EveryLevelIsSoundClearAndSolvable) {
    std::string text = ReadFile(kContent / "datas");
    ASSERT_FALSE(text.empty());
    std::vector<std::string> lines;
    std::stringstream s(text);
    for (std::string line; std::getline(s, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 260u);

    int openLevels = 0, maxNodes = 0, maxCrossings = 0;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        SCOPED_TRACE("level index " + std::to_string(li));
        // With exceptions turned off, a malformed line comes back as a discarded value, which the
        // next check reports under this level's trace.
        auto doc = nlohmann::json::parse(lines[li], nullptr, false);
        ASSERT_FALSE(doc.is_discarded());
        ASSERT_TRUE(doc.is_array() && doc.size() == 3);
        const auto& nodes = doc[0];
        const auto& links = doc[1];
        const auto& path = doc[2];
        const int n = static_cast<int>(nodes.size());
        ASSERT_GE(n, 3);
        std::vector<P> pos(n + 1);
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(nodes[i].size(), 3u);
            // Numbers must follow the order in the file, because links and path refer to nodes by
            // number and pos is indexed by it.
            ASSERT_EQ(nodes[i][0].get<int>(), i + 1);
            pos[i + 1] = {nodes[i][1].get<double>(), nodes[i][2].get<double>()};
            EXPECT_TRUE(pos[i + 1].x >= 0 && pos[i + 1].x <= kBoardUnits && pos[i + 1].y >= 0 &&
                        pos[i + 1].y <= kBoardUnits);
        }
        std::vector<std::pair<int, int>> edges;
        std::set<std::pair<int, int>> distinct;
        for (const auto& l : links) {
            int a = l[0].get<int>(), b = l[1].get<int>();
            ASSERT_TRUE(a >= 1 && a <= n && b >= 1 && b <= n && a != b);
            // Storing the smaller end first makes 1-2 and 2-1 the same link, so a repeat in either
            // direction fails the insert.
            ASSERT_TRUE(distinct.insert({std::min(a, b), std::max(a, b)}).second);
            edges.push_back({a, b});
        }
        // The stored path traces each link exactly once.
        ASSERT_EQ(path.size(), edges.size() + 1);
        std::multiset<std::pair<int, int>> traced;
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            int a = path[i].get<int>(), b = path[i + 1].get<int>();
            traced.insert({std::min(a, b), std::max(a, b)});
        }
        // The path has exactly as many steps as there are links, so equal sets also rule out a
        // repeat: a link traced twice would leave another one out.
        EXPECT_EQ((std::set<std::pair<int, int>>(traced.begin(), traced.end())), distinct);
        EXPECT_EQ(traced.size(), distinct.size());
        // Stays false when EulerWalkFrom gives up early, because it sets the flag only once the
        // lines are known to be connected.
        bool open = false;
        EXPECT_TRUE(EulerWalkFrom(path[0].get<int>(), n, edges, &open));
        if (open) ++openLevels;

        // Clarity at phone size: 100 level units is about 160 canvas units.
        for (int i = 1; i <= n; ++i) {
            for (int j = i + 1; j <= n; ++j)
                EXPECT_GE(Dist(pos[i], pos[j]), 100.0) << i << "," << j;
        }
        int crossings = 0;
        for (std::size_t e = 0; e < edges.size(); ++e) {
            P a = pos[edges[e].first], b = pos[edges[e].second];
            for (int k = 1; k <= n; ++k) {
                if (k != edges[e].first && k != edges[e].second) {
                    // Keeps a line from seeming to stop at a node it merely passes; the line's own
                    // two ends are skipped, as their distance is 0.
                    EXPECT_GE(SegDist(pos[k], a, b), 40.0) << "node " << k << " on a line";
                }
            }
            for (std::size_t f = e + 1; f < edges.size(); ++f) {
                P c = pos[edges[f].first], d = pos[edges[f].second];
                EXPECT_FALSE(Overlap(a, b, c, d)) << "lines overlap";
                double d1 = Area2(a, b, c), d2 = Area2(a, b, d);
                double d3 = Area2(c, d, a), d4 = Area2(c, d, b);
                // Lines cross when the ends of each lie on opposite sides of the other.
                // (0,0)-(2,2) and (0,2)-(2,0) give 4 and -4, then -4 and 4, so they count. Lines
                // sharing a node give a 0 and do not.
                if (d1 * d2 < 0 && d3 * d4 < 0) ++crossings;
            }
        }
        maxNodes = std::max(maxNodes, n);
        maxCrossings = std::max(maxCrossings, crossings);
        if (li == 0) {
            EXPECT_EQ(n, 3) << "the first level is a triangle";
        }
    }
    // The ramp reaches big boards with many crossings and open paths.
    EXPECT_GE(maxNodes, 12);
    EXPECT_GE(maxCrossings, 6);
    // Counts levels with two odd nodes, where the player has to find the right end to start from.
    EXPECT_GE(openLevels, 100);
}

// A level as a plain graph: nodes 0 .. n-1 and their lines.
struct Graph {
    int n = 0;
    std::vector<std::pair<int, int>> edges;
};

std::vector<Graph> ShippedGraphs() {
    std::vector<Graph> out;
    std::stringstream s(ReadFile(kContent / "datas"));
    for (std::string line; std::getline(s, line);) {
        auto doc = nlohmann::json::parse(line, nullptr, false);
        Graph g;
        g.n = static_cast<int>(doc[0].size());
        // The file counts nodes from 1 and Graph from 0, hence the shift on both ends.
        for (const auto& l : doc[1]) g.edges.push_back({l[0].get<int>() - 1, l[1].get<int>() - 1});
        out.push_back(std::move(g));
    }
    return out;
}

// Enters each line at both of its ends, so the length of a node's list is its degree; the callers
// rely on that.
std::vector<std::vector<int>> Neighbours(const Graph& g) {
    std::vector<std::vector<int>> adj(static_cast<size_t>(g.n));
    for (auto [a, b] : g.edges) {
        adj[static_cast<size_t>(a)].push_back(b);
        adj[static_cast<size_t>(b)].push_back(a);
    }
    return adj;
}

// Plain backtracking: map the nodes of `a` one by one onto unused nodes of
// `b` of the same degree, keeping every line between mapped nodes.
bool SameGraph(const Graph& a, const Graph& b) {
    if (a.n != b.n || a.edges.size() != b.edges.size()) return false;
    const auto na = Neighbours(a), nb = Neighbours(b);
    std::vector<int> da, db;
    for (const auto& v : na) da.push_back(static_cast<int>(v.size()));
    for (const auto& v : nb) db.push_back(static_cast<int>(v.size()));
    // Renumbering nodes cannot change their degrees, so differing degree lists settle the matter
    // before the costly search starts.
    if (std::multiset<int>(da.begin(), da.end()) != std::multiset<int>(db.begin(), db.end()))
        return false;
    std::set<std::pair<int, int>> eb;
    for (auto [x, y] : b.edges) eb.insert({std::min(x, y), std::max(x, y)});
    // map[v] is the node of b chosen for node v of a. Entries below the v being placed are valid;
    // later ones may be -1 or left over from an abandoned try.
    std::vector<int> map(static_cast<size_t>(a.n), -1);
    std::vector<bool> used(static_cast<size_t>(a.n), false);
    std::function<bool(int)> place = [&](int v) {
        if (v == a.n) return true;
        for (int w = 0; w < a.n; ++w) {
            if (used[static_cast<size_t>(w)] ||
                db[static_cast<size_t>(w)] != da[static_cast<size_t>(v)])
                continue;
            bool ok = true;
            // Only neighbours already placed can be checked. Testing the lines of a alone is
            // enough: both graphs have equally many distinct lines, so if all of a's land on lines
            // of b, none of b's is left over.
            for (int u : na[static_cast<size_t>(v)])
                if (u < v && !eb.count({std::min(map[static_cast<size_t>(u)], w),
                                        std::max(map[static_cast<size_t>(u)], w)}))
                    ok = false;
            if (!ok) continue;
            map[static_cast<size_t>(v)] = w;
            used[static_cast<size_t>(w)] = true;
            if (place(v + 1)) return true;
            // Frees w for the next candidate when the nodes after v could not be placed. The old
            // map entry needs no reset, as it is overwritten before it is read again.
            used[static_cast<size_t>(w)] = false;
        }
        return false;
    };
    return place(0);
}

TEST(ShippedLevelsTest, NoGraphComesTwiceAndRingsOnlyOpenTheGame) {
    const std::vector<Graph> graphs = ShippedGraphs();
    ASSERT_EQ(graphs.size(), 260u);
    int rings = 0;
    for (size_t i = 0; i < graphs.size(); ++i) {
        const auto adj = Neighbours(graphs[i]);
        // As many lines as nodes with two lines at every node makes closed loops; the first test's
        // connectivity check is what makes it a single one.
        const bool ring = static_cast<int>(graphs[i].edges.size()) == graphs[i].n &&
                          std::all_of(adj.begin(), adj.end(),
                                      [](const std::vector<int>& v) { return v.size() == 2; });
        if (ring) {
            ++rings;
            EXPECT_LT(i, 10u) << "a bare ring late in the game";
        }
        // Compares with earlier levels only, so each pair is tried once: 260 levels make 33670
        // pairs.
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(SameGraph(graphs[i], graphs[j]))
                << "level " << i + 1 << " is level " << j + 1 << " drawn again";
    }
    EXPECT_LE(rings, 3);
    // The check itself: a ring renumbered is the same graph, a path is not.
    const Graph ring{4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}},
        renumbered{4, {{2, 0}, {0, 3}, {3, 1}, {1, 2}}},
        bowtie{5, {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}, {4, 2}}},
        house{5, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {4, 1}}};
    // This pair goes through the search itself: 0 is placed on 0, 1 on 2, 2 on 1 and 3 on 3, and
    // all four lines are kept.
    EXPECT_TRUE(SameGraph(ring, renumbered));
    // Both have 5 nodes and 6 lines, but the bowtie's degrees are 2,2,2,2,4 and the house's
    // 2,2,2,3,3, so the degree comparison tells them apart.
    EXPECT_FALSE(SameGraph(bowtie, house));
}

// The share of strokes that solve a level when the player starts on a legal
// node (an odd one when there are two) and then takes any untraced line, or
// with `greedy` the line towards the node with the most untraced lines.
double StrokeShare(const Graph& g, bool greedy, std::mt19937& rng) {
    const auto adj = Neighbours(g);
    std::vector<int> starts, odd;
    for (int v = 0; v < g.n; ++v) {
        starts.push_back(v);
        if (adj[static_cast<size_t>(v)].size() % 2) odd.push_back(v);
    }
    // With two odd nodes a stroke begun elsewhere is bound to fail, so the starts are narrowed to
    // them and the share measures the choices made on the way.
    if (!odd.empty()) starts = odd;
    constexpr int kStrokes = 2000;
    int solved = 0;
    for (int t = 0; t < kStrokes; ++t) {
        // Holds the untraced lines of one stroke, smaller end first, and is filled afresh for
        // every stroke.
        std::set<std::pair<int, int>> left;
        for (auto [a, b] : g.edges) left.insert({std::min(a, b), std::max(a, b)});
        auto untraced = [&](int a, int b) {
            return left.count({std::min(a, b), std::max(a, b)}) > 0;
        };
        auto linesLeft = [&](int v) {
            int k = 0;
            for (int w : adj[static_cast<size_t>(v)]) k += untraced(v, w);
            return k;
        };
        int at = starts[rng() % starts.size()];
        for (;;) {
            std::vector<int> options;
            int best = -1;
            for (int w : adj[static_cast<size_t>(at)]) {
                if (!untraced(at, w)) continue;
                if (greedy) {
                    // Counts the line from the current node as well, since it is still untraced;
                    // that adds one to every candidate and leaves their order unchanged.
                    const int k = linesLeft(w);
                    if (k < best) continue;
                    // A better count throws out the weaker options, and an equal one joins them.
                    // Counts 1, 3, 3 leave the last two nodes, and the draw below picks between
                    // them.
                    if (k > best) options.clear();
                    best = k;
                }
                options.push_back(w);
            }
            // Reached both when the level is solved and when the stroke is stuck; the test for
            // remaining lines after the loop tells which.
            if (options.empty()) break;
            const int next = options[rng() % options.size()];
            left.erase({std::min(at, next), std::max(at, next)});
            at = next;
        }
        solved += left.empty();
    }
    return solved / double(kStrokes);
}

TEST(ShippedLevelsTest, StrokesThatPlayLikeAPersonSolveLessAndLessOften) {
    const std::vector<Graph> graphs = ShippedGraphs();
    ASSERT_EQ(graphs.size(), 260u);
    // The fixed seed makes runs repeatable. All shares draw from this one generator in turn, so an
    // added or reordered call shifts the results of the levels after it.
    std::mt19937 rng(2027);
    std::vector<double> random, greedy;
    for (const Graph& g : graphs) {
        random.push_back(StrokeShare(g, false, rng));
        greedy.push_back(StrokeShare(g, true, rng));
    }
    // Takes a half-open range, so 0 to 26 means the first 26 levels; the range must not be empty,
    // as its size is the divisor.
    auto mean = [](const std::vector<double>& v, size_t from, size_t to) {
        double sum = 0;
        for (size_t i = from; i < to; ++i) sum += v[i];
        return sum / static_cast<double>(to - from);
    };
    // Ten bands of 26 levels: each one is solved less often than the one
    // before by random strokes (within what 2000 strokes can tell apart).
    double previous = 1;
    for (size_t band = 0; band < 10; ++band) {
        const double share = mean(random, band * 26, band * 26 + 26);
        std::cout << "levels " << band * 26 + 1 << "-" << band * 26 + 26 << ": random " << share
                  << ", greedy " << mean(greedy, band * 26, band * 26 + 26) << "\n";
        // Allows a rise of one percentage point for sampling noise. The comparison is with the
        // band just before, not with the lowest share so far.
        EXPECT_LE(share, previous + 0.01) << "band " << band + 1;
        previous = share;
    }
    EXPECT_GE(mean(random, 0, 26), 0.75) << "the first levels are easy";
    EXPECT_LE(mean(random, 210, 260), 0.10) << "the last fifty";
    // Greedy play is held only to this overall drop to under a third; its share per band is
    // printed but not checked.
    EXPECT_LT(mean(greedy, 210, 260), mean(greedy, 0, 26) / 3) << "a careful player too";
}

TEST(ShippedLevelsTest, ReaderTakesAllLevelsQuickly) {
    std::string text = ReadFile(kContent / "datas");
    // The clock starts after the file has been read, so the limit covers splitting and parsing but
    // not the disk.
    auto t0 = std::chrono::steady_clock::now();
    // The lines are views and not copies, so text has to stay alive and unchanged until the last
    // one has been read.
    std::vector<std::string_view> lines = SplitLevelFile(text);
    int ok = 0;
    for (std::string_view l : lines) ok += ReadLevel(l).level ? 1 : 0;
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_EQ(ok, kTotalLevels);
    EXPECT_LT(ms, 500.0);
}

TEST(ShippedLevelsTest, TextTablesHoldEveryKey) {
    const char* keys[] = {
        "btnStart", "btnMore", "btnReview", "titleImageName", "Total Score: ", "continue",
        "level",    "lb_ins",  "btnRetry",  "askTip",         "nextTip",       "seconds",
        "btnYes",   "btnNo",   "timeUp",    "noTipLeft",      "win",           "tipTitle"};
    int languages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kContent / "lang")) {
        ++languages;
        SCOPED_TRACE(entry.path().filename().string());
        std::string text = ReadFile(entry.path());
        std::map<std::string, std::string> table;
        std::stringstream s(text);
        for (std::string line; std::getline(s, line);) {
            // Splits at the first equals sign, so a value may contain more of them. Lines without
            // one are passed over.
            auto eq = line.find('=');
            if (eq == std::string::npos) continue;
            auto trim = [](std::string v) {
                // A value of blanks only is erased whole here; the next line then finds nothing,
                // npos + 1 wraps to 0, and the result is an empty string. The \r in the set takes
                // care of Windows line ends.
                v.erase(0, v.find_first_not_of(" \t\r"));
                v.erase(v.find_last_not_of(" \t\r") + 1);
                return v;
            };
            std::string key = trim(line.substr(0, eq));
            // emplace refuses a key that is already there, which is how a repeated line is caught.
            EXPECT_TRUE(table.emplace(key, trim(line.substr(eq + 1))).second) << "repeated " << key;
        }
        for (const char* k : keys) {
            std::string key = k;
            // "Total Score: " is looked up as "Total Score:", because the table's keys lost their
            // trailing blanks in trim.
            key.erase(key.find_last_not_of(' ') +
                      1);  // the file's keys are trimmed like the reader does
            auto it = table.find(key);
            // A key with nothing after the equals sign counts as a failure, just like a missing
            // key.
            EXPECT_TRUE(it != table.end() && !it->second.empty()) << key;
        }
    }
    // Keeps the test from passing on an empty folder, where the loop would check nothing.
    EXPECT_GE(languages, 2);
}

}  // namespace
}  // namespace energylink
