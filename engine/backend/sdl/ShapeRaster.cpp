/*
 * Draws ellipses, rounded rectangles and named icons into pixel buffers by measuring, at each
 * pixel's centre, the signed distance to the shape's edge. Small helpers give the distance to
 * circles, strokes, boxes, arcs and polygons, and the icon functions join them with min and max.
 * The raster functions walk the pixels, bring the distance to pixel units, turn it into coverage
 * and store that as alpha. Icons are found by name in one constant table, which also feeds the
 * name list and the lookups. Nothing is kept between calls except that list, built on first use.
 */
#include "engine/backend/sdl/ShapeRaster.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

namespace engine::sdl {
namespace {

// ------------------------------------------------------------ distance kit
// Icons are authored in a unit square with y pointing down, as drawings are.

struct V {
    // Unit-square coordinates inside the icon functions, but pixels when RasterEllipse and
    // RasterRoundedRect call the same helpers.
    float x, y;
};
V operator+(V a, V b) {
    return {a.x + b.x, a.y + b.y};
}
V operator-(V a, V b) {
    return {a.x - b.x, a.y - b.y};
}
V operator*(V a, float s) {
    return {a.x * s, a.y * s};
}
float Dot(V a, V b) {
    return a.x * b.x + a.y * b.y;
}
float Len(V a) {
    return std::sqrt(Dot(a, a));
}

constexpr float kPi = 3.14159265358979f;
constexpr V kCenter{0.5f, 0.5f};

// The smaller distance wins, so a point is inside (negative) as soon as it is inside either shape.
float Union(float a, float b) {
    return std::min(a, b);
}
// Folds the first two distances and recurses on the rest; the two-argument overload above ends the
// recursion.
template <class... R>
float Union(float a, float b, R... rest) {
    return Union(std::min(a, b), rest...);
}
// Negating b swaps its inside and outside, so max keeps only what is in a and not in b. With a =
// -3 and b = -1 the result is 1: the point lies in the hole.
float Cut(float a, float b) {
    return std::max(a, -b);
}
float Intersect(float a, float b) {
    return std::max(a, b);
}

float Circle(V p, V c, float r) {
    return Len(p - c) - r;
}
// t is the full width of the band, centred on r: r = 0.4 and t = 0.08 cover radii 0.36 to 0.44.
float Ring(V p, V c, float r, float t) {
    return std::abs(Len(p - c) - r) - t / 2;
}

// A stroke from a to b with round ends.
float Seg(V p, V a, V b, float t) {
    V pa = p - a, ba = b - a;
    // h is how far along the stroke the nearest point lies, 0 at a and 1 at b; clamping it is what
    // rounds the ends. The floor on the divisor keeps a stroke with a equal to b from dividing by
    // zero, so it becomes a dot.
    float h = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-12f), 0.f, 1.f);
    return Len(pa - ba * h) - t / 2;
}

// A box centred at c with half sizes hs and corner radius r.
float Box(V p, V c, V hs, float r) {
    // Measures to a box shrunk by r, then grows the result by r, so the outer size stays 2 * hs
    // whatever the radius. That holds only while r is at most the smaller half size. The first
    // term of the return is the distance outside the shrunk box, the second the negative depth
    // inside it.
    V d{std::abs(p.x - c.x) - hs.x + r, std::abs(p.y - c.y) - hs.y + r};
    V outside{std::max(d.x, 0.f), std::max(d.y, 0.f)};
    return Len(outside) + std::min(std::max(d.x, d.y), 0.f) - r;
}

// Signed distance to a closed polygon, with points in either winding order; the last joins back to
// the first. Needs at least one point, since v[0] is read at once. Squared distances are compared
// along the way so that only one square root is taken.
float Polygon(V p, std::initializer_list<V> pts) {
    const V* v = pts.begin();
    size_t n = pts.size();
    float d = Dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        V e = v[j] - v[i];
        V w = p - v[i];
        V b = w - e * std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-12f), 0.f, 1.f);
        d = std::min(d, Dot(b, b));
        // Counts the edges that a ray running right from p crosses, flipping the sign at each, so
        // an odd count ends negative, meaning inside. Comparing with >= at one end and < at the
        // other keeps a vertex shared by two edges from being counted twice.
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// A stroked arc of a circle, from angle a0 sweeping `sweep` degrees
// clockwise on screen (angles: 0 = right, 90 = down), with round ends.
float Arc(V p, V c, float r, float t, float a0, float sweep) {
    V q = p - c;
    float ang = std::atan2(q.y, q.x) * 180.f / kPi;
    // fmod keeps the sign of its first argument, so negative results are lifted into 0 to 360
    // before the comparison. With a0 = -50 and sweep = 100, a point at 30 degrees gives 80 and is
    // measured to the band; one at -90 gives -40, then 320, and is measured to the nearer round
    // end.
    float rel = std::fmod(ang - a0, 360.f);
    if (rel < 0) rel += 360.f;
    if (rel <= sweep) return std::abs(Len(q) - r) - t / 2;
    float e0 = a0 * kPi / 180.f, e1 = (a0 + sweep) * kPi / 180.f;
    V p0 = c + V{std::cos(e0), std::sin(e0)} * r;
    V p1 = c + V{std::cos(e1), std::sin(e1)} * r;
    return std::min(Len(p - p0), Len(p - p1)) - t / 2;
}

// Approximate distance to an ellipse with radii (rx, ry).
float Ellipse(V p, V c, float rx, float ry) {
    V q = p - c;
    // k0 is 1 on the edge, below 1 inside and above it outside; dividing by k1 turns that ratio
    // into a length. With rx = 4, ry = 2 and a point 6 to the right of the centre, k0 = 1.5 and k1
    // = 0.375, giving 2. Both radii must be above zero.
    float k0 = Len({q.x / rx, q.y / ry});
    float k1 = Len({q.x / (rx * rx), q.y / (ry * ry)});
    // At the centre k1 is zero and the formula would divide zero by zero; the depth there is the
    // smaller radius.
    if (k1 < 1e-9f) return -std::min(rx, ry);
    return k0 * (k0 - 1) / k1;
}

// Positive degrees turn clockwise on screen because y points down. To turn a shape one way, turn
// the sample point the other way, as Gear does.
V Rotate(V p, V c, float degrees) {
    float a = degrees * kPi / 180.f;
    float cs = std::cos(a), sn = std::sin(a);
    V q = p - c;
    return c + V{q.x * cs - q.y * sn, q.x * sn + q.y * cs};
}

// ------------------------------------------------------------------ icons

float Speaker(V p) {
    // Subtracting a constant from a distance grows the shape by that much and rounds its corners.
    return Polygon(p, {{0.1f, 0.37f},
                       {0.28f, 0.37f},
                       {0.5f, 0.17f},
                       {0.5f, 0.83f},
                       {0.28f, 0.63f},
                       {0.1f, 0.63f}}) -
           0.01f;
}

float SoundOn(V p) {
    return Union(Speaker(p), Arc(p, {0.5f, 0.5f}, 0.16f, 0.07f, -50, 100),
                 Arc(p, {0.5f, 0.5f}, 0.31f, 0.07f, -55, 110));
}

float SoundOff(V p) {
    return Union(Speaker(p), Seg(p, {0.62f, 0.37f}, {0.88f, 0.63f}, 0.08f),
                 Seg(p, {0.88f, 0.37f}, {0.62f, 0.63f}, 0.08f));
}

float Flag(V p) {
    return Union(Seg(p, {0.27f, 0.12f}, {0.27f, 0.86f}, 0.07f),
                 Polygon(p, {{0.29f, 0.13f}, {0.84f, 0.31f}, {0.29f, 0.5f}}),
                 Box(p, {0.3f, 0.87f}, {0.17f, 0.045f}, 0.02f));
}

float Mine(V p) {
    float body = Union(Circle(p, kCenter, 0.26f), Seg(p, {0.5f, 0.1f}, {0.5f, 0.9f}, 0.08f),
                       Seg(p, {0.1f, 0.5f}, {0.9f, 0.5f}, 0.08f),
                       Seg(p, {0.22f, 0.22f}, {0.78f, 0.78f}, 0.07f),
                       Seg(p, {0.78f, 0.22f}, {0.22f, 0.78f}, 0.07f));
    // The highlight is cut after the union because it lies on a diagonal spoke, which would
    // otherwise fill it again.
    return Cut(body, Circle(p, {0.41f, 0.41f}, 0.06f));
}

float Star(V p) {
    // Set below the middle because the top tip reaches a full 0.46 up while the two lowest tips
    // reach only about 0.37 down; the star then spans roughly 0.08 to 0.91.
    V c{0.5f, 0.54f};
    V pts[10];
    for (int i = 0; i < 10; ++i) {
        // Even points are tips and odd ones are notches, 36 degrees apart starting straight up.
        float r = i % 2 == 0 ? 0.46f : 0.19f;
        float a = (-90.f + 36.f * static_cast<float>(i)) * kPi / 180.f;
        pts[i] = c + V{std::cos(a), std::sin(a)} * r;
    }
    return Polygon(
        p, {pts[0], pts[1], pts[2], pts[3], pts[4], pts[5], pts[6], pts[7], pts[8], pts[9]});
}

float Heart(V p) {
    return Union(Circle(p, {0.32f, 0.37f}, 0.2f), Circle(p, {0.68f, 0.37f}, 0.2f),
                 Polygon(p, {{0.13f, 0.43f}, {0.87f, 0.43f}, {0.5f, 0.87f}}));
}

float Check(V p) {
    return Union(Seg(p, {0.17f, 0.53f}, {0.41f, 0.77f}, 0.12f),
                 Seg(p, {0.41f, 0.77f}, {0.85f, 0.27f}, 0.12f));
}

float Cross(V p) {
    return Union(Seg(p, {0.22f, 0.22f}, {0.78f, 0.78f}, 0.12f),
                 Seg(p, {0.78f, 0.22f}, {0.22f, 0.78f}, 0.12f));
}

float ArrowLeft(V p) {
    return Union(Seg(p, {0.2f, 0.5f}, {0.82f, 0.5f}, 0.1f),
                 Seg(p, {0.2f, 0.5f}, {0.46f, 0.24f}, 0.1f),
                 Seg(p, {0.2f, 0.5f}, {0.46f, 0.76f}, 0.1f));
}
float ArrowRight(V p) {
    // The other arrows remap the sample point instead of repeating the drawing. ArrowLeft's tip is
    // at (0.2, 0.5), so mirroring x moves it to (0.8, 0.5); swapping x and y, as ArrowUp does,
    // moves it to (0.5, 0.2).
    return ArrowLeft({1 - p.x, p.y});
}
float ArrowUp(V p) {
    return ArrowLeft({p.y, p.x});
}
float ArrowDown(V p) {
    return ArrowLeft({1 - p.y, p.x});
}

// The backspace key: a key cap pointing left with a cross inside.
float Backspace(V p) {
    // The absolute value turns a filled shape into its outline, here 0.08 wide with half of that
    // outside the polygon.
    const float cap =
        std::abs(Polygon(
            p, {{0.06f, 0.5f}, {0.32f, 0.2f}, {0.93f, 0.2f}, {0.93f, 0.8f}, {0.32f, 0.8f}})) -
        0.04f;
    return Union(cap, Seg(p, {0.5f, 0.38f}, {0.74f, 0.62f}, 0.08f),
                 Seg(p, {0.74f, 0.38f}, {0.5f, 0.62f}, 0.08f));
}

float Pause(V p) {
    return Union(Box(p, {0.34f, 0.5f}, {0.09f, 0.3f}, 0.03f),
                 Box(p, {0.66f, 0.5f}, {0.09f, 0.3f}, 0.03f));
}

float Play(V p) {
    return Polygon(p, {{0.3f, 0.2f}, {0.8f, 0.5f}, {0.3f, 0.8f}}) - 0.03f;
}

float Restart(V p) {
    V c{0.5f, 0.53f};
    float r = 0.3f;
    float arc = Arc(p, c, r, 0.1f, -60, 290);
    // Arrow head at the arc's start, pointing back along it.
    float a = -60.f * kPi / 180.f;
    V at = c + V{std::cos(a), std::sin(a)} * r;
    V radial{std::cos(a), std::sin(a)};
    // The circle's tangent against the sweep: about (-0.87, -0.5) at -60 degrees, which puts the
    // tip near (0.51, 0.19).
    V back{std::sin(a), -std::cos(a)};
    float head = Polygon(p, {at + radial * 0.14f, at + back * 0.16f, at - radial * 0.14f});
    return Union(arc, head);
}

float Home(V p) {
    float roof = Polygon(p, {{0.5f, 0.12f}, {0.92f, 0.5f}, {0.08f, 0.5f}});
    float body = Box(p, {0.5f, 0.66f}, {0.28f, 0.22f}, 0);
    // The door reaches down to 0.91, past the body's bottom at 0.88, so it is open below with no
    // sliver left under it.
    return Cut(Union(roof, body), Box(p, {0.5f, 0.78f}, {0.08f, 0.13f}, 0));
}

float Settings(V p) {
    // Infinity is the neutral start for Union: the first slider replaces it.
    float d = std::numeric_limits<float>::infinity();
    const float ys[3] = {0.26f, 0.5f, 0.74f};
    const float knobs[3] = {0.34f, 0.66f, 0.44f};
    for (int i = 0; i < 3; ++i)
        d = Union(d, Seg(p, {0.14f, ys[i]}, {0.86f, ys[i]}, 0.06f),
                  Circle(p, {knobs[i], ys[i]}, 0.09f));
    return d;
}

float Share(V p) {
    return Union(Circle(p, {0.72f, 0.22f}, 0.12f), Circle(p, {0.28f, 0.5f}, 0.12f),
                 Circle(p, {0.72f, 0.78f}, 0.12f), Seg(p, {0.28f, 0.5f}, {0.72f, 0.22f}, 0.06f),
                 Seg(p, {0.28f, 0.5f}, {0.72f, 0.78f}, 0.06f));
}

float Info(V p) {
    return Union(Ring(p, kCenter, 0.4f, 0.08f), Circle(p, {0.5f, 0.3f}, 0.06f),
                 Seg(p, {0.5f, 0.45f}, {0.5f, 0.72f}, 0.1f));
}

float Question(V p) {
    // The hook starts at the left and sweeps 270 degrees over the top and right to the bottom,
    // ending at (0.5, 0.52), exactly where the stem begins.
    return Union(Arc(p, {0.5f, 0.34f}, 0.18f, 0.1f, 180, 270),
                 Seg(p, {0.5f, 0.52f}, {0.5f, 0.64f}, 0.1f), Circle(p, {0.5f, 0.82f}, 0.065f));
}

float Lightbulb(V p) {
    return Union(Circle(p, {0.5f, 0.38f}, 0.26f),
                 Polygon(p, {{0.33f, 0.54f}, {0.67f, 0.54f}, {0.62f, 0.68f}, {0.38f, 0.68f}}),
                 Box(p, {0.5f, 0.72f}, {0.13f, 0.05f}, 0.02f),
                 Box(p, {0.5f, 0.84f}, {0.1f, 0.045f}, 0.03f));
}

float Trophy(V p) {
    // 0.15 - p.y is negative below y = 0.15, so the intersection keeps the lower half of the
    // circle and leaves a flat rim.
    float bowl = Intersect(Circle(p, {0.5f, 0.15f}, 0.32f), 0.15f - p.y);
    float handles = Union(Ring(p, {0.2f, 0.3f}, 0.1f, 0.06f), Ring(p, {0.8f, 0.3f}, 0.1f, 0.06f));
    return Union(bowl, handles, Box(p, {0.5f, 0.58f}, {0.05f, 0.12f}, 0),
                 Box(p, {0.5f, 0.78f}, {0.2f, 0.06f}, 0.02f));
}

float Clock(V p) {
    return Union(Ring(p, kCenter, 0.38f, 0.08f), Seg(p, kCenter, {0.5f, 0.26f}, 0.07f),
                 Seg(p, kCenter, {0.68f, 0.6f}, 0.07f));
}

float Lock(V p) {
    float body = Box(p, {0.5f, 0.66f}, {0.3f, 0.23f}, 0.05f);
    // The half circle ends at y = 0.4, and the two short legs carry it down to 0.46, past the
    // body's top at 0.43, so that no gap shows.
    float shackle = Union(Arc(p, {0.5f, 0.4f}, 0.18f, 0.08f, 180, 180),
                          Seg(p, {0.32f, 0.4f}, {0.32f, 0.46f}, 0.08f),
                          Seg(p, {0.68f, 0.4f}, {0.68f, 0.46f}, 0.08f));
    float hole =
        Union(Circle(p, {0.5f, 0.62f}, 0.06f), Seg(p, {0.5f, 0.62f}, {0.5f, 0.76f}, 0.05f));
    return Cut(Union(body, shackle), hole);
}

float Gear(V p) {
    float d = Circle(p, kCenter, 0.3f);
    // One tooth is described at the top and the sample point is turned back by 45 degrees per step
    // to meet it. The tooth reaches down to y = 0.25, overlapping the disc, whose top is at 0.2.
    for (int k = 0; k < 8; ++k)
        d = Union(d, Box(Rotate(p, kCenter, -45.f * static_cast<float>(k)), {0.5f, 0.14f},
                         {0.08f, 0.11f}, 0.02f));
    return Cut(d, Circle(p, kCenter, 0.12f));
}

float Mail(V p) {
    float frame = std::abs(Box(p, kCenter, {0.38f, 0.27f}, 0.03f)) - 0.035f;
    return Union(frame, Seg(p, {0.15f, 0.28f}, {0.5f, 0.55f}, 0.07f),
                 Seg(p, {0.85f, 0.28f}, {0.5f, 0.55f}, 0.07f));
}

float Globe(V p) {
    float outline = Ring(p, kCenter, 0.38f, 0.07f);
    float meridian = std::abs(Ellipse(p, kCenter, 0.16f, 0.38f)) - 0.03f;
    float inside = Circle(p, kCenter, 0.38f);
    float lines = Union(
        Seg(p, {0.12f, 0.5f}, {0.88f, 0.5f}, 0.06f), Seg(p, {0.5f, 0.12f}, {0.5f, 0.88f}, 0.06f),
        Seg(p, {0.1f, 0.32f}, {0.9f, 0.32f}, 0.05f), Seg(p, {0.1f, 0.68f}, {0.9f, 0.68f}, 0.05f));
    // The two parallels run past the circle, so the lines are clipped to it. The outline stays out
    // of the clip, which would remove the outer half of its width.
    return Union(outline, Intersect(Union(meridian, lines), inside));
}

float Trash(V p) {
    float lid = Union(Box(p, {0.5f, 0.22f}, {0.33f, 0.04f}, 0.02f),
                      std::abs(Box(p, {0.5f, 0.16f}, {0.09f, 0.05f}, 0.02f)) - 0.025f);
    float body = Polygon(p, {{0.24f, 0.3f}, {0.76f, 0.3f}, {0.7f, 0.88f}, {0.3f, 0.88f}});
    float slots = Union(Seg(p, {0.41f, 0.4f}, {0.42f, 0.78f}, 0.05f),
                        Seg(p, {0.59f, 0.4f}, {0.58f, 0.78f}, 0.05f));
    // The slots are cut from the body alone, before the lid is joined.
    return Union(lid, Cut(body, slots));
}

float Plus(V p) {
    return Union(Seg(p, {0.18f, 0.5f}, {0.82f, 0.5f}, 0.14f),
                 Seg(p, {0.5f, 0.18f}, {0.5f, 0.82f}, 0.14f));
}
float Minus(V p) {
    return Seg(p, {0.18f, 0.5f}, {0.82f, 0.5f}, 0.14f);
}

float Menu(V p) {
    return Union(Seg(p, {0.18f, 0.28f}, {0.82f, 0.28f}, 0.09f),
                 Seg(p, {0.18f, 0.5f}, {0.82f, 0.5f}, 0.09f),
                 Seg(p, {0.18f, 0.72f}, {0.82f, 0.72f}, 0.09f));
}

// The picture drawn for an unknown icon: a crossed-out frame.
float Placeholder(V p) {
    return Union(std::abs(Box(p, kCenter, {0.4f, 0.4f}, 0)) - 0.04f,
                 Seg(p, {0.1f, 0.1f}, {0.9f, 0.9f}, 0.05f),
                 Seg(p, {0.9f, 0.1f}, {0.1f, 0.9f}, 0.05f));
}

using IconFn = float (*)(V);
struct IconEntry {
    std::string_view name;
    IconFn fn;
};

// The order here is the order IconNames reports. Two names may share a drawing, as close and cross
// do, but a repeated name would only ever find its first entry.
constexpr IconEntry kIcons[] = {
    {"sound_on", SoundOn},
    {"sound_off", SoundOff},
    {"flag", Flag},
    {"mine", Mine},
    {"star", Star},
    {"heart", Heart},
    {"check", Check},
    {"cross", Cross},
    {"arrow_left", ArrowLeft},
    {"arrow_right", ArrowRight},
    {"arrow_up", ArrowUp},
    {"arrow_down", ArrowDown},
    {"pause", Pause},
    {"play", Play},
    {"restart", Restart},
    {"home", Home},
    {"settings", Settings},
    {"share", Share},
    {"info", Info},
    {"question", Question},
    {"lightbulb", Lightbulb},
    {"trophy", Trophy},
    {"clock", Clock},
    {"lock", Lock},
    {"gear", Gear},
    {"mail", Mail},
    {"globe", Globe},
    {"trash", Trash},
    {"plus", Plus},
    {"minus", Minus},
    {"menu", Menu},
    {"close", Cross},
    {"back", ArrowLeft},
    {"backspace", Backspace},
};

// Returns null for an unknown name; RasterIcon then draws the placeholder, while IconDistance
// returns infinity.
IconFn FindIcon(std::string_view name) {
    for (const IconEntry& e : kIcons)
        if (e.name == name) return e.fn;
    return nullptr;
}

uint32_t WhiteWithCoverage(float coverage) {
    // Clamped before scaling so that alpha stays within its byte. Coverage 0.5 gives 128, so the
    // pixel is 0x80FFFFFF; at zero coverage the colour is still white, 0x00FFFFFF.
    auto a = static_cast<uint32_t>(std::lround(std::clamp(coverage, 0.f, 1.f) * 255.f));
    return (a << 24) | 0x00FFFFFFu;
}

// Coverage of a pixel whose centre is `d` pixels from the edge.
float CoverageOf(float d) {
    // A ramp one pixel wide across the edge: d = -0.5 or less is full, 0 is half, 0.5 or more is
    // empty. It needs d in pixels, so unit-square distances must be scaled first.
    return std::clamp(0.5f - d, 0.f, 1.f);
}

}  // namespace

void RasterEllipse(int w, int h, float innerFraction, PixelBuffer& out) {
    // Negative sizes become zero before the cast to size_t, which would otherwise turn them into
    // huge values; the buffer then comes back empty.
    w = std::max(w, 0);
    h = std::max(h, 0);
    out.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    if (w == 0 || h == 0) return;
    V c{w / 2.f, h / 2.f};
    float rx = w / 2.f, ry = h / 2.f;
    float inner = std::clamp(innerFraction, 0.f, 1.f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            V p{x + 0.5f, y + 0.5f};
            float d = Ellipse(p, c, rx, ry);
            // With inner at 0 there is no hole to cut. The floors keep Ellipse from dividing by
            // zero when the fraction is tiny. On a 100 x 100 buffer, 0.8 cuts a hole of radius 40.
            if (inner > 0)
                d = Cut(d, Ellipse(p, c, std::max(rx * inner, 1e-3f), std::max(ry * inner, 1e-3f)));
            out[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                WhiteWithCoverage(CoverageOf(d));
        }
}

void RasterRoundedRect(int w, int h, float radius, PixelBuffer& out) {
    w = std::max(w, 0);
    h = std::max(h, 0);
    out.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    if (w == 0 || h == 0) return;
    // Box needs a radius of at most half the shorter side: 100 x 40 with radius 30 is drawn with
    // 20, giving semicircular ends.
    float r = std::clamp(radius, 0.f, std::min(w, h) / 2.f);
    V c{w / 2.f, h / 2.f};
    // The box fills the buffer exactly, so pixel centres along a straight side are half a pixel
    // inside and come out fully opaque.
    V hs{w / 2.f, h / 2.f};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float d = Box({x + 0.5f, y + 0.5f}, c, hs, r);
            out[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                WhiteWithCoverage(CoverageOf(d));
        }
}

bool RasterIcon(std::string_view name, int width, int height, PixelBuffer& out) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    out.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    IconFn fn = FindIcon(name);
    IconFn draw = fn ? fn : Placeholder;
    float w = static_cast<float>(width), h = static_cast<float>(height);
    // The shorter side sets the scale, so in a stretched icon edges are softer along the longer
    // side: at 200 x 100 one pixel across changes the distance by at most 0.5, one pixel down by
    // up to 1.
    float pixelsPerUnit = std::min(w, h);  // distances are in the unit square
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float d = draw({(x + 0.5f) / w, (y + 0.5f) / h}) * pixelsPerUnit;
            out[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                WhiteWithCoverage(CoverageOf(d));
        }
    return fn != nullptr;
}

bool HasIcon(std::string_view name) {
    return FindIcon(name) != nullptr;
}

const std::vector<std::string_view>& IconNames() {
    // Built once, on the first call, and returned by reference. The views point at the table's
    // string literals, so they stay valid for the whole run.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> v;
        for (const IconEntry& e : kIcons) v.push_back(e.name);
        return v;
    }();
    return names;
}

float IconDistance(std::string_view name, float x, float y) {
    IconFn fn = FindIcon(name);
    // The result is in unit-square lengths, not pixels.
    return fn ? fn({x, y}) : std::numeric_limits<float>::infinity();
}

}  // namespace engine::sdl
