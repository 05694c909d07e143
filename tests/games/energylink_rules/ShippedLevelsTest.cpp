// Every shipped level, checked by code of its own rather than by the reader
// and generator it is meant to catch: nodes numbered in order, links valid
// and distinct, the stored path tracing every link once, an Euler walk that
// exists at all (and starts where it must), the board, and the clarity
// rules. Also the text tables: every key the game looks up, in every language.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "games/energylink/rules/Level.h"

namespace energylink {
namespace {

const std::filesystem::path kContent =
    std::filesystem::path(TOVANI_SOURCE_DIR) / "content" / "datas";

std::string ReadFile(const std::filesystem::path& p) {
    // Binary mode keeps the bytes as stored, carriage returns included. A file that cannot be
    // opened gives an empty string, not an error, so callers have to check what they get.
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

// Distance from p to the segment, not to the endless line: t is how far along a-b the foot of p
// falls, clamped to 0..1. With a = (0,0), b = (200,0) and p = (300,0), t is 1.5, becomes 1, and
// the distance is 100. The ends must differ, or the division is by zero.
double SegDist(P p, P a, P b) {
    double dx = b.x - a.x, dy = b.y - a.y,
           t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    t = std::max(0.0, std::min(1.0, t));
    return Dist(p, {a.x + t * dx, a.y + t * dy});
}

// Twice the signed area of the triangle o, a, b. The sign tells on which side of the line o-a the
// point b lies, and dividing by the length of o-a gives its distance from that line.
double Area2(P o, P a, P b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Both segments on one line (within a unit) and sharing more than a point.
bool Overlap(P a, P b, P c, P d) {
    double len = Dist(a, b);
    if (std::fabs(Area2(a, b, c)) / len > 1 || std::fabs(Area2(a, b, d)) / len > 1) return false;
    double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
    double t1 = (c.x - a.x) * ux + (c.y - a.y) * uy, t2 = (d.x - a.x) * ux + (d.y - a.y) * uy;
    // c and d are now positions along a-b, and the shared stretch is measured between them. For a
    // segment 200 long and another from 150 to 300 it is 200 - 150 = 50, an overlap; one that
    // starts at 200 shares 0 and only touches.
    return std::min(len, std::max(t1, t2)) - std::max(0.0, std::min(t1, t2)) > 1;
}

// Whether some walk uses every edge once, starting at `start` (Fleury-free
// check: connected edges, and the right odd-degree count and start).
bool EulerWalkFrom(int start, int n, const std::vector<std::pair<int, int>>& edges,
                   bool* mustPickOdd) {
    // `parent` is a union-find forest in which each node starts as its own root; joining the ends
    // of every edge leaves one root per connected group.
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
    // `mustPickOdd` is written only after this check, so the caller has to initialise it.
    if (roots.size() != 1) return false;
    *mustPickOdd = odd.size() == 2;
    if (odd.empty()) return true;
    // With no odd node the walk is a closed loop and may start anywhere. With two, it must start
    // at one and end at the other; with more, no single walk covers every edge.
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
        // The last argument turns exceptions off: a line that is not JSON comes back as a
        // discarded value, which the next check turns into a failure naming the level.
        auto doc = nlohmann::json::parse(lines[li], nullptr, false);
        ASSERT_FALSE(doc.is_discarded());
        ASSERT_TRUE(doc.is_array() && doc.size() == 3);
        const auto& nodes = doc[0];
        const auto& links = doc[1];
        const auto& path = doc[2];
        const int n = static_cast<int>(nodes.size());
        ASSERT_GE(n, 3);
        // Slot 0 stays unused so that node numbers, which start at 1, index `pos` directly.
        std::vector<P> pos(n + 1);
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(nodes[i].size(), 3u);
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
            // The smaller number goes first, so 1-2 and 2-1 are the same pair and the second
            // insert is refused.
            ASSERT_TRUE(distinct.insert({std::min(a, b), std::max(a, b)}).second);
            edges.push_back({a, b});
        }
        // The stored path traces each link exactly once.
        ASSERT_EQ(path.size(), edges.size() + 1);
        // A multiset keeps repeats. Equal sets show that every link is traced and nothing else is;
        // equal sizes show that none is traced twice.
        std::multiset<std::pair<int, int>> traced;
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            int a = path[i].get<int>(), b = path[i + 1].get<int>();
            traced.insert({std::min(a, b), std::max(a, b)});
        }
        EXPECT_EQ((std::set<std::pair<int, int>>(traced.begin(), traced.end())), distinct);
        EXPECT_EQ(traced.size(), distinct.size());
        bool open = false;
        EXPECT_TRUE(EulerWalkFrom(path[0].get<int>(), n, edges, &open));
        // Open means two odd nodes, so the player has to find the right place to start.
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
                // A link's own ends lie on it at distance 0 and have to be left out.
                if (k != edges[e].first && k != edges[e].second) {
                    EXPECT_GE(SegDist(pos[k], a, b), 40.0) << "node " << k << " on a line";
                }
            }
            // Starting at e + 1 looks at each pair of links once, so a crossing is not counted
            // twice.
            for (std::size_t f = e + 1; f < edges.size(); ++f) {
                P c = pos[edges[f].first], d = pos[edges[f].second];
                EXPECT_FALSE(Overlap(a, b, c, d)) << "lines overlap";
                double d1 = Area2(a, b, c), d2 = Area2(a, b, d);
                double d3 = Area2(c, d, a), d4 = Area2(c, d, b);
                // Two links cross when each has the ends of the other on opposite sides. Links
                // that share a node give a product of 0 and do not count, so only crossings away
                // from nodes are added.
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
    EXPECT_GE(openLevels, 100);
}

TEST(ShippedLevelsTest, ReaderTakesAllLevelsQuickly) {
    std::string text = ReadFile(kContent / "datas");
    auto t0 = std::chrono::steady_clock::now();
    // The lines are views into `text`, which must stay alive and unchanged while they are read.
    // The time covers splitting and parsing, not loading the file.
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
            auto eq = line.find('=');
            // Lines without an equals sign carry no entry and are passed over, which is how
            // comments get by.
            if (eq == std::string::npos) continue;
            auto trim = [](std::string v) {
                // Works for blank text too: nothing is found, so the first erase empties the
                // string and the second starts at position 0.
                v.erase(0, v.find_first_not_of(" \t\r"));
                v.erase(v.find_last_not_of(" \t\r") + 1);
                return v;
            };
            std::string key = trim(line.substr(0, eq));
            // `emplace` does not overwrite, so a repeated key is reported and the first value
            // stays in the table.
            EXPECT_TRUE(table.emplace(key, trim(line.substr(eq + 1))).second) << "repeated " << key;
        }
        for (const char* k : keys) {
            std::string key = k;
            // "Total Score: " is looked up with its trailing space in the list above, while the
            // table holds "Total Score:".
            key.erase(key.find_last_not_of(' ') +
                      1);  // the file's keys are trimmed like the reader does
            auto it = table.find(key);
            // An entry with an empty value counts as missing.
            EXPECT_TRUE(it != table.end() && !it->second.empty()) << key;
        }
    }
    EXPECT_GE(languages, 2);
}

}  // namespace
}  // namespace energylink
