// What the level generator and its report measure on a level's graph: how
// often a stroke that plays like a person solves it, whether it is a bare
// ring, and whether two levels are the same graph drawn differently.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace energylink::measures {

// Nodes 0 .. n-1, undirected lines without repeats.
struct Graph {
    int n = 0;
    std::vector<std::pair<int, int>> edges;

    std::vector<int> Degrees() const {
        std::vector<int> d(static_cast<size_t>(n), 0);
        for (auto [a, b] : edges) {
            ++d[static_cast<size_t>(a)];
            ++d[static_cast<size_t>(b)];
        }
        return d;
    }
};

// Where a stroke may start: either odd node when there are two, any node
// when all are even.
inline std::vector<int> LegalStarts(const Graph& g) {
    std::vector<int> odd, all;
    const std::vector<int> d = g.Degrees();
    for (int v = 0; v < g.n; ++v) {
        all.push_back(v);
        if (d[static_cast<size_t>(v)] % 2) odd.push_back(v);
    }
    return odd.empty() ? all : odd;
}

enum class Player {
    // Takes any untraced line at the head, each as likely.
    Random,
    // Takes the untraced line towards the node with the most untraced lines
    // left (ties at random): keeps its options open, as a careful player
    // does without looking further ahead.
    Greedy,
};

// The share of `trials` strokes from a random legal start that trace every
// line. The seed makes the figure repeatable.
inline double SolveRate(const Graph& g, Player player, int trials, uint32_t seed) {
    if (g.edges.empty()) return 1.0;
    std::mt19937 rng(seed);
    const std::vector<int> starts = LegalStarts(g);
    std::vector<std::vector<std::pair<int, int>>> adj(static_cast<size_t>(g.n));
    for (int e = 0; e < static_cast<int>(g.edges.size()); ++e) {
        adj[static_cast<size_t>(g.edges[e].first)].push_back({g.edges[e].second, e});
        adj[static_cast<size_t>(g.edges[e].second)].push_back({g.edges[e].first, e});
    }
    int solved = 0;
    std::vector<char> used(g.edges.size());
    std::vector<int> left(static_cast<size_t>(g.n));
    std::vector<std::pair<int, int>> options;
    for (int t = 0; t < trials; ++t) {
        std::fill(used.begin(), used.end(), 0);
        for (int v = 0; v < g.n; ++v)
            left[static_cast<size_t>(v)] = static_cast<int>(adj[static_cast<size_t>(v)].size());
        int at = starts[rng() % starts.size()];
        size_t traced = 0;
        for (;;) {
            options.clear();
            int best = -1;
            for (auto [to, e] : adj[static_cast<size_t>(at)]) {
                if (used[static_cast<size_t>(e)]) continue;
                if (player == Player::Greedy) {
                    const int score = left[static_cast<size_t>(to)];
                    if (score < best) continue;
                    if (score > best) options.clear();
                    best = score;
                }
                options.push_back({to, e});
            }
            if (options.empty()) break;
            const auto [to, e] = options[rng() % options.size()];
            used[static_cast<size_t>(e)] = 1;
            --left[static_cast<size_t>(at)];
            --left[static_cast<size_t>(to)];
            ++traced;
            at = to;
        }
        if (traced == g.edges.size()) ++solved;
    }
    return solved / static_cast<double>(trials);
}

// One closed loop through every node: traced from anywhere, either way.
inline bool IsRing(const Graph& g) {
    if (g.n < 3 || static_cast<int>(g.edges.size()) != g.n) return false;
    for (int d : g.Degrees())
        if (d != 2) return false;
    return true;  // n lines, all degrees 2 and connected (levels always are)
}

// Colour refinement: each node's colour is its degree, then repeatedly the
// sorted colours of its neighbours; the result ranks nodes so that only
// nodes of equal colour can correspond in an isomorphism.
inline std::vector<int> RefinedColours(const Graph& g) {
    std::vector<std::vector<int>> adj(static_cast<size_t>(g.n));
    for (auto [a, b] : g.edges) {
        adj[static_cast<size_t>(a)].push_back(b);
        adj[static_cast<size_t>(b)].push_back(a);
    }
    std::vector<int> colour = g.Degrees();
    for (int round = 0; round < g.n; ++round) {
        std::vector<std::vector<int>> sig(static_cast<size_t>(g.n));
        for (int v = 0; v < g.n; ++v) {
            sig[static_cast<size_t>(v)].push_back(colour[static_cast<size_t>(v)]);
            std::vector<int> around;
            for (int w : adj[static_cast<size_t>(v)])
                around.push_back(colour[static_cast<size_t>(w)]);
            std::sort(around.begin(), around.end());
            sig[static_cast<size_t>(v)].insert(sig[static_cast<size_t>(v)].end(), around.begin(),
                                               around.end());
        }
        std::vector<std::vector<int>> distinct = sig;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        std::vector<int> next(static_cast<size_t>(g.n));
        for (int v = 0; v < g.n; ++v)
            next[static_cast<size_t>(v)] = static_cast<int>(
                std::lower_bound(distinct.begin(), distinct.end(), sig[static_cast<size_t>(v)]) -
                distinct.begin());
        if (next == colour) break;
        colour = std::move(next);
    }
    return colour;
}

// Whether the two graphs are the same up to renumbering the nodes: equal
// refined colour counts, then a backtracking search for a mapping that keeps
// colours and lines.
inline bool Isomorphic(const Graph& a, const Graph& b) {
    if (a.n != b.n || a.edges.size() != b.edges.size()) return false;
    const int n = a.n;
    // Refine both graphs together so their colours are comparable.
    Graph both{2 * n, a.edges};
    for (auto [x, y] : b.edges) both.edges.push_back({x + n, y + n});
    const std::vector<int> c = RefinedColours(both);
    std::vector<int> ca(c.begin(), c.begin() + n), cb(c.begin() + n, c.end());
    std::vector<int> sa = ca, sb = cb;
    std::sort(sa.begin(), sa.end());
    std::sort(sb.begin(), sb.end());
    if (sa != sb) return false;
    std::vector<std::vector<char>> ma(static_cast<size_t>(n),
                                      std::vector<char>(static_cast<size_t>(n))),
        mb = ma;
    for (auto [x, y] : a.edges)
        ma[static_cast<size_t>(x)][static_cast<size_t>(y)] =
            ma[static_cast<size_t>(y)][static_cast<size_t>(x)] = 1;
    for (auto [x, y] : b.edges)
        mb[static_cast<size_t>(x)][static_cast<size_t>(y)] =
            mb[static_cast<size_t>(y)][static_cast<size_t>(x)] = 1;
    std::vector<int> map(static_cast<size_t>(n), -1);
    std::vector<char> taken(static_cast<size_t>(n), 0);
    auto place = [&](auto&& self, int v) -> bool {
        if (v == n) return true;
        for (int w = 0; w < n; ++w) {
            if (taken[static_cast<size_t>(w)] ||
                cb[static_cast<size_t>(w)] != ca[static_cast<size_t>(v)])
                continue;
            bool ok = true;
            for (int u = 0; u < v && ok; ++u)
                ok = ma[static_cast<size_t>(u)][static_cast<size_t>(v)] ==
                     mb[static_cast<size_t>(map[static_cast<size_t>(u)])][static_cast<size_t>(w)];
            if (!ok) continue;
            map[static_cast<size_t>(v)] = w;
            taken[static_cast<size_t>(w)] = 1;
            if (self(self, v + 1)) return true;
            taken[static_cast<size_t>(w)] = 0;
        }
        map[static_cast<size_t>(v)] = -1;
        return false;
    };
    return place(place, 0);
}

}  // namespace energylink::measures
