// Minesweeper pictures; see MSArt.h.
#include "games/minesweeper/scene/MSArt.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Background.h"
#include "games/minesweeper/scene/MSPalette.h"

namespace minesweeper {

using engine::Color;
using engine::SpritePtr;
using engine::Vector2;

namespace {

// Large enough that, once scaled by Digit, it still gives Fill no coverage, so a digit without
// strokes paints nothing.
constexpr float kFar = 1e9f;
constexpr float kDegToRad = 3.14159265358979f / 180.f;

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// ---------------------------------------------------------------- distances
// All in the picture's unit square (0..1, y up); negative inside.

float Circle(Vector2 p, Vector2 c, float r) {
    return (p - c).magnitude() - r;
}

// `half` already includes the rounding, so a larger `radius` cuts the corners inward and never
// grows the box. With half (0.2, 0.045) and radius 0.04, a point 0.3 to the right of c gives q =
// (0.14, -0.005), and 0.14 - 0.04 = 0.1 is its gap to the side.
float Box(Vector2 p, Vector2 c, Vector2 half, float radius) {
    const Vector2 q{std::abs(p.x - c.x) - half.x + radius, std::abs(p.y - c.y) - half.y + radius};
    const Vector2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
    return outside.magnitude() + std::min(std::max(q.x, q.y), 0.f) - radius;
}

// Distance to the segment a-b (a stroke's centre line).
float Segment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 pa = p - a;
    const Vector2 ba = b - a;
    // h is the nearest point's place along a-b, held to 0..1 so that strokes get round ends. The
    // 1e-12 floor covers a equal to b: h is then 0 and the result is the distance to a.
    const float h = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-12f), 0.f, 1.f);
    return (pa - ba * h).magnitude();
}

// Distance to a circular arc starting at `startDeg` and running `sweepDeg`
// (negative: clockwise); 360 is a full circle.
float Arc(Vector2 p, Vector2 c, float r, float startDeg, float sweepDeg) {
    const Vector2 d = p - c;
    const float len = d.magnitude();
    if (std::abs(sweepDeg) >= 360.f) return std::abs(len - r);
    // t is the angle travelled from the start in the direction of the sweep, wrapped to 0..360.
    // For start 165 and sweep -205, a point at 0 degrees gives 165, which is on the arc, while one
    // at 170 gives -5, wrapped to 355, which is off it.
    float t = std::atan2(d.y, d.x) / kDegToRad - startDeg;
    if (sweepDeg < 0) t = -t;
    t = std::fmod(t, 360.f);
    if (t < 0) t += 360.f;
    if (t <= std::abs(sweepDeg)) return std::abs(len - r);
    auto end = [&](float deg) {
        return c + Vector2{std::cos(deg * kDegToRad), std::sin(deg * kDegToRad)} * r;
    };
    return std::min((p - end(startDeg)).magnitude(), (p - end(startDeg + sweepDeg)).magnitude());
}

// Distances stay squared until the single root at the end. The outline may run either way round,
// but neighbouring points must differ, because each edge divides by its squared length.
float Polygon(Vector2 p, const std::vector<Vector2>& v) {
    float d = Dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vector2 e = v[j] - v[i];
        const Vector2 w = p - v[i];
        const Vector2 b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.f, 1.f);
        d = std::min(d, Dot(b, b));
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        // Each edge that crosses p's level on one side of p flips the sign, so an odd count means
        // inside. Pairing >= with < keeps a corner exactly at p's height from upsetting the count.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// Tips and notches alternate: 12 points give 24 corners, 15 degrees apart, with the first tip at
// turnDeg.
std::vector<Vector2> Star(Vector2 c, int points, float outer, float inner, float turnDeg) {
    std::vector<Vector2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float r = (i % 2 == 0) ? outer : inner;
        const float a =
            (turnDeg + 180.f * static_cast<float>(i) / static_cast<float>(points)) * kDegToRad;
        v.push_back(c + Vector2{std::cos(a), std::sin(a)} * r);
    }
    return v;
}

// ---------------------------------------------------------------- painter

// A square RGBA picture in floats, painted shape over shape.
class Painter {
  public:
    explicit Painter(int size) : n_(size), px_(static_cast<size_t>(size) * size, Color::clear()) {}

    // Paints where sdf(p) < 0, with a one-pixel soft edge; `paint` gives the
    // colour at p (for gradients).
    template <class Sdf, class Paint>
    void Fill(Sdf sdf, Paint paint) {
        const float pixel = 1.f / static_cast<float>(n_);
        for (int y = 0; y < n_; ++y) {
            for (int x = 0; x < n_; ++x) {
                const Vector2 p{(static_cast<float>(x) + 0.5f) * pixel,
                                (static_cast<float>(y) + 0.5f) * pixel};
                // An edge through the pixel's centre gives 0.5, half a pixel inside gives 1 and
                // half a pixel outside gives 0. This needs distances in picture units, so a shape
                // measured in other units must scale its result back.
                const float coverage = std::clamp(0.5f - sdf(p) / pixel, 0.f, 1.f);
                if (coverage <= 0) continue;
                Color c = paint(p);
                c.a *= coverage;
                Over(px_[static_cast<size_t>(y) * n_ + x], c);
            }
        }
    }
    template <class Sdf>
    void Fill(Sdf sdf, Color color) {
        Fill(sdf, [color](Vector2) { return color; });
    }

    SpritePtr ToSprite(const std::string& name) const {
        auto tex = std::make_shared<engine::Texture>(n_, n_);
        for (int y = 0; y < n_; ++y)
            for (int x = 0; x < n_; ++x) tex->SetPixel(x, y, px_[static_cast<size_t>(y) * n_ + x]);
        tex->Apply();
        SpritePtr s = engine::Sprite::FromTexture(tex);
        s->name = name;
        s->pixelsPerUnit = static_cast<float>(n_);
        return s;
    }

  private:
    // Colours are not premultiplied, hence the division by a. A half-opaque src over a half-opaque
    // dst gives a = 0.75, of which src weighs 0.5 / 0.75 = 2/3 and dst 1/3.
    static void Over(Color& dst, Color src) {
        const float a = src.a + dst.a * (1 - src.a);
        if (a <= 0) {
            dst = Color::clear();
            return;
        }
        auto mix = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
        dst = {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), a};
    }

    int n_;
    std::vector<Color> px_;
};

// ---------------------------------------------------------------- pieces

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr float kTileCorner = 0.13f;
// At 128 pixels this leaves 1.92 pixels free on each side, so the picture's border does not cut
// off the soft edge.
constexpr float kTileInset = 0.015f;

void RaisedTile(Painter& p) {
    using namespace palette;
    const Vector2 half{0.5f - kTileInset, 0.5f - kTileInset};
    // The shadow spans 0.015 to 0.985 both ways, the light square 0.015 to 0.91 across and 0.09 to
    // 0.985 up, and the face 0.09 to 0.91. That leaves a 0.075 strip of light at the left and top
    // and an equal strip of shadow at the right and bottom.
    constexpr float kBevel = 0.075f;
    p.Fill([&](Vector2 q) { return Box(q, kCentre, half, kTileCorner); }, kTileShadow);
    // The light edge: the same square pushed up and to the left, so the shadow
    // shows only along the lower and right sides.
    const Vector2 lightHalf = half - Vector2{kBevel / 2, kBevel / 2};
    p.Fill(
        [&](Vector2 q) {
            return Box(q, kCentre + Vector2{-kBevel / 2, kBevel / 2}, lightHalf, kTileCorner);
        },
        kTileHighlight);
    const Vector2 faceHalf = half - Vector2{kBevel, kBevel};
    p.Fill([&](Vector2 q) { return Box(q, kCentre, faceHalf, kTileCorner - 0.05f); },
           [](Vector2 q) { return Color::Lerp(kTileFaceBottom, kTileFaceTop, q.y); });
}

void FlatTile(Painter& p, Color face, Color edge) {
    const Vector2 half{0.5f - kTileInset, 0.5f - kTileInset};
    p.Fill([&](Vector2 q) { return Box(q, kCentre, half, kTileCorner); }, edge);
    p.Fill(
        [&](Vector2 q) {
            return Box(q, kCentre, half - Vector2{0.035f, 0.035f}, kTileCorner - 0.03f);
        },
        face);
}

// The mine centred at c with body radius r; with `outline` > 0 a light rim
// of that width goes round it, so it stands out on a dark background.
void Mine(Painter& p, Vector2 c, float r, float outline = 0) {
    using namespace palette;
    // With its round cap a spike reaches 1.67 r from c. For r = 0.24 and a 0.035 rim that is about
    // 0.436, inside the 0.5 available.
    const float spike = r * 1.5f;
    const float spikeHalfWidth = r * 0.17f;
    auto shape = [&](Vector2 q) {
        float d = Circle(q, c, r);
        for (int i = 0; i < 4; ++i) {
            const float a = static_cast<float>(i) * 45.f * kDegToRad;
            const Vector2 dir{std::cos(a), std::sin(a)};
            d = std::min(d, Segment(q, c - dir * spike, c + dir * spike) - spikeHalfWidth);
        }
        return d;
    };
    // Taking `outline` off the distance grows the shape evenly. The rim has to go first, as the
    // body then covers its middle.
    if (outline > 0) p.Fill([&](Vector2 q) { return shape(q) - outline; }, kMineRim);
    p.Fill(shape, kMineBody);
    p.Fill(
        [&](Vector2 q) {
            return Circle(q, c + Vector2{-r * 0.38f, r * 0.38f}, r * 0.24f);
        },
        kMineShine.WithAlpha(0.9f));
}

void Digit(Painter& p, int digit) {
    // Glyph centre lines span 0.55 x 1 glyph units; with the stroke the ink
    // is 0.75 x 1.2, scaled to 60% of the tile's height.
    constexpr float kHalfStroke = 0.1f;
    constexpr float kHeight = 0.5f;
    const Vector2 origin{0.5f - 0.275f * kHeight, 0.5f - 0.5f * kHeight};
    const Color color = palette::kNumberColors[static_cast<size_t>(digit)];
    p.Fill(
        [&](Vector2 q) {
            const Vector2 g = (q - origin) / kHeight;
            // DigitStrokeDistance answers in glyph units, which are half a picture long here.
            // Without the last multiplication the soft edge would be half a pixel wide instead of
            // one.
            return (DigitStrokeDistance(digit, g.x, g.y) - kHalfStroke) * kHeight;
        },
        color);
}

void Flag(Painter& p) {
    using namespace palette;
    // Base, pole, then the cloth with a darker fold along the pole.
    p.Fill([&](Vector2 q) { return Box(q, {0.47f, 0.225f}, {0.20f, 0.045f}, 0.04f); }, kFlagPole);
    p.Fill([&](Vector2 q) { return Box(q, {0.47f, 0.29f}, {0.10f, 0.04f}, 0.03f); }, kFlagPole);
    p.Fill(
        [&](Vector2 q) {
            return Segment(q, {0.45f, 0.28f}, {0.45f, 0.82f}) - 0.032f;
        },
        kFlagPole);
    const std::vector<Vector2> cloth{{0.48f, 0.84f}, {0.48f, 0.48f}, {0.80f, 0.66f}};
    // Taking off 0.015 rounds the corners and moves the cloth's left side from 0.48 to 0.465, over
    // the pole's right side at 0.482, so no gap shows.
    p.Fill([&](Vector2 q) { return Polygon(q, cloth) - 0.015f; }, kFlagCloth);
    const std::vector<Vector2> fold{{0.48f, 0.84f}, {0.48f, 0.48f}, {0.56f, 0.52f}, {0.56f, 0.80f}};
    p.Fill([&](Vector2 q) { return Polygon(q, fold); }, kFlagClothDark);
}

void Burst(Painter& p) {
    using namespace palette;
    // The tips stand at 8 + 30k degrees here and at -5 + 36k in the inner star, so no two of them
    // line up.
    const auto outer = Star(kCentre, 12, 0.49f, 0.30f, 8.f);
    const auto inner = Star(kCentre, 10, 0.36f, 0.22f, -5.f);
    p.Fill([&](Vector2 q) { return Polygon(q, outer); }, kBurstOuter.WithAlpha(0.95f));
    p.Fill([&](Vector2 q) { return Polygon(q, inner); }, kBurstInner);
    p.Fill([&](Vector2 q) { return Circle(q, kCentre, 0.17f); }, kBurstCore);
    Mine(p, kCentre, 0.095f);
}

}  // namespace

// The nearest stroke wins, so touching strokes merge without a seam. Their ends may miss each
// other slightly, since Digit draws them 0.1 thick to each side.
float DigitStrokeDistance(int digit, float x, float y) {
    const Vector2 p{x, y};
    auto seg = [&](float ax, float ay, float bx, float by) {
        return Segment(p, {ax, ay}, {bx, by});
    };
    auto arc = [&](float cx, float cy, float r, float start, float sweep) {
        return Arc(p, {cx, cy}, r, start, sweep);
    };
    switch (digit) {
        case 1:
            return std::min({seg(0.30f, 0.f, 0.30f, 1.f), seg(0.30f, 1.f, 0.07f, 0.80f),
                             seg(0.06f, 0.f, 0.54f, 0.f)});
        case 2:
            // The arc ends at 165 - 205 = -40 degrees, which is x = 0.275 + 0.26 cos 40 = 0.474
            // and y = 0.72 - 0.26 sin 40 = 0.553, where the diagonal starts. A change to one needs
            // a change to the other.
            return std::min({arc(0.275f, 0.72f, 0.26f, 165.f, -205.f),
                             seg(0.474f, 0.553f, 0.02f, 0.f), seg(0.02f, 0.f, 0.55f, 0.f)});
        case 3:
            return std::min(arc(0.26f, 0.765f, 0.235f, 155.f, -245.f),
                            arc(0.26f, 0.27f, 0.27f, 90.f, -250.f));
        case 4:
            return std::min({seg(0.42f, 0.f, 0.42f, 1.f), seg(0.42f, 1.f, 0.f, 0.33f),
                             seg(0.f, 0.33f, 0.56f, 0.33f)});
        case 5:
            return std::min({seg(0.52f, 1.f, 0.09f, 1.f), seg(0.09f, 1.f, 0.07f, 0.57f),
                             arc(0.27f, 0.33f, 0.28f, 125.f, -270.f)});
        case 6:
            return std::min(arc(0.275f, 0.29f, 0.27f, 0.f, 360.f),
                            arc(0.60f, 0.32f, 0.57f, 180.f, -75.f));
        case 7:
            return std::min(seg(0.f, 1.f, 0.55f, 1.f), seg(0.55f, 1.f, 0.18f, 0.f));
        case 8:
            return std::min(arc(0.275f, 0.765f, 0.215f, 0.f, 360.f),
                            arc(0.275f, 0.28f, 0.27f, 0.f, 360.f));
        default:
            return kFar;
    }
}

namespace {
// The shared set: drawn by a background worker once DrawAhead asked for it,
// or by the first scene that needs it. The future's last owner waits for
// the worker at exit.
struct SharedArt {
    std::mutex mutex;
    std::shared_future<MSArt> art;
};

SharedArt& Holder() {
    static SharedArt holder;
    return holder;
}
}  // namespace

bool MSArt::DrawAhead() {
    SharedArt& h = Holder();
    std::lock_guard lock(h.mutex);
    // The future is valid while the worker is still drawing, too. Checking and storing under one
    // lock keeps two callers from both starting a worker.
    if (h.art.valid()) return false;
    auto art = engine::StartInBackground([] { return Make(); });
    if (!art) return false;  // no thread to be had: Shared() draws it when asked
    h.art = *art;
    return true;
}

bool MSArt::IsReady() {
    SharedArt& h = Holder();
    std::lock_guard lock(h.mutex);
    // An empty future must not be waited on, so valid() is asked first. The zero wait returns at
    // once.
    return h.art.valid() && h.art.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const MSArt& MSArt::Shared() {
    SharedArt& h = Holder();
    std::shared_future<MSArt> art;
    {
        std::lock_guard lock(h.mutex);
        if (!h.art.valid()) {
            // A promise filled on the spot yields the same kind of future as the worker does, so
            // the code below serves both cases. The lock stays held while Make draws, so a second
            // caller waits and does not draw the set again.
            std::promise<MSArt> drawn;
            drawn.set_value(Make());
            h.art = drawn.get_future().share();
        }
        // Waiting on a copy leaves the mutex free, so IsReady can still answer while the worker
        // draws.
        art = h.art;
    }
    return art.get();  // the value lives in the holder's shared state
}

MSArt MSArt::Make(int tilePixels) {
    // The floor also keeps a zero or negative size away from Painter.
    const int n = std::max(tilePixels, 16);
    MSArt art;
    {
        Painter p(n);
        RaisedTile(p);
        art.closed = p.ToSprite("tile_closed");
    }
    for (int i = 0; i <= 8; ++i) {
        Painter p(n);
        FlatTile(p, palette::kOpenFace, palette::kOpenEdge);
        if (i > 0) Digit(p, i);
        art.numbers[static_cast<size_t>(i)] = p.ToSprite("tile_" + std::to_string(i));
    }
    {
        Painter p(n);
        FlatTile(p, palette::kMineFace, palette::kMineEdge);
        Mine(p, kCentre, 0.19f);
        art.mine = p.ToSprite("tile_mine");
    }
    {
        Painter p(n);
        Flag(p);
        art.flag = p.ToSprite("flag");
    }
    {
        // The scene shows the burst larger than a tile, so it gets twice the pixels each way.
        Painter p(n * 2);
        Burst(p);
        art.burst = p.ToSprite("burst");
    }
    {
        Painter p(n);
        p.Fill(
            [](Vector2 q) {
                // The straight sides lie on the picture's border. The outermost pixel centres are
                // half a pixel inside it and get full coverage, so only the corners are softened.
                return Box(q, kCentre, {0.5f, 0.5f}, 0.035f);
            },
            palette::kBoardFrame);
        art.frame = p.ToSprite("board_frame");
    }
    {
        Painter p(n);
        Mine(p, kCentre, 0.24f, 0.035f);
        art.mineIcon = p.ToSprite("mine_icon");
    }
    return art;
}

}  // namespace minesweeper
