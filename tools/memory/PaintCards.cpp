// Paints the pictures on the faces of the Memory cards: 24 simple, bold
// figures, each a different shape in a different colour, so no two cards
// can be mistaken for each other even at the size of an expert-grid card.
// Every figure is a stack of layers (inside tests in a unit square, y down)
// sampled 4 x 4 per pixel on a transparent background; a layer with a clear
// colour cuts a hole into what is beneath.
//
//   memory_cards OUTPUT_DIR    writes OUTPUT_DIR/<name>.png and cards.txt
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/sdl/Png.h"

namespace {

// Pixels per side of each picture. Shade divides by this, so the figures stay in unit coordinates
// and a new size needs no change to them.
constexpr int kSide = 256;
// Sixteen samples per pixel in all, so alpha at an edge moves in steps of 1/16.
constexpr int kSamples = 4;  // per axis
constexpr float kPi = 3.14159265f;

using Inside = std::function<bool(float, float)>;

// One flat colour with the test that says where it applies. Layers do not blend: at each sample
// the last layer in the list that contains the point decides alone.
struct Layer {
    Inside inside;
    uint32_t rgb;      // 0xRRGGBB
    // When a cut layer is the last hit, the sample counts as empty whatever lies below it, and rgb
    // is not read. A layer listed after the cut can still paint inside the hole.
    bool cut = false;  // makes the figure transparent where it covers
};

// The name becomes both the PNG file name and the entry in cards.txt, so two figures with one name
// would overwrite each other's picture.
struct Figure {
    std::string name;
    std::vector<Layer> layers;
};

// Compares squared distances, which needs no root, and includes the edge. Like the other shapes,
// it captures its parameters by value, so the returned test stays valid after the call.
Inside Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
// Turns the point into the ellipse's own axes, then applies the usual equation. As y points down,
// positive degrees turn the shape clockwise on the card. Both radii must be nonzero because they
// are divided by.
Inside Ellipse(float cx, float cy, float rx, float ry, float degrees = 0) {
    const float c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    return [=](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        const float u = dx * c + dy * s, v = -dx * s + dy * c;
        return (u * u) / (rx * rx) + (v * v) / (ry * ry) <= 1;
    };
}
// The corners must be given in order, x0 <= x1 and y0 <= y1; a swapped pair matches no point.
Inside Box(float x0, float y0, float x1, float y1) {
    return [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}
// A thick segment with round ends.
Inside Stroke(float x0, float y0, float x1, float y1, float width) {
    // Finds the nearest point of the segment and compares the distance to it with half the width.
    return [=](float x, float y) {
        const float vx = x1 - x0, vy = y1 - y0;
        const float len2 = vx * vx + vy * vy;
        // t is the position of the point's projection along the segment, 0 at the start and 1 at
        // the end. A segment of zero length would divide by zero, so it takes t = 0 and becomes a
        // disc.
        float t = len2 > 0 ? ((x - x0) * vx + (y - y0) * vy) / len2 : 0;
        // Clamping to the ends is what makes them round: beyond an end, the distance is measured
        // to the end point itself.
        t = std::fmin(1, std::fmax(0, t));
        const float dx = x - (x0 + t * vx), dy = y - (y0 + t * vy);
        // width is the full thickness, so the limit is (width / 2) squared: a width of 0.06
        // reaches 0.03 to each side.
        return dx * dx + dy * dy <= width * width / 4;
    };
}
// Even-odd polygon.
Inside Poly(std::vector<std::pair<float, float>> pts) {
    // Counts how many edges a ray going right from the point crosses; an odd count means inside.
    // An outline that crosses itself therefore leaves holes where it overlaps.
    return [pts](float x, float y) {
        bool in = false;
        // j trails i by one and starts at the last point, so the closing edge is implied and the
        // first point need not be repeated.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const auto [xi, yi] = pts[i];
            const auto [xj, yj] = pts[j];
            // The first test picks edges with one end above the ray and one not. It also rules out
            // yi == yj, so the division that follows is never by zero, and a corner shared by two
            // edges is not counted twice as the ray passes through.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    };
}
// Alternates outer and inner corners, 180 / points degrees apart. With 5 points that is 10 corners
// 36 degrees apart, and the default turn of -90 puts the first tip straight up because y points
// down.
Inside Star(float cx, float cy, float outer, float inner, int points, float turn = -90) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float a = (turn + 180.f * i / points) * kPi / 180;
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Poly(pts);
}
// r0 is the inner radius and r1 the outer. The hole is simply not covered, so lower layers, or the
// transparent background, show through it.
Inside Ring(float cx, float cy, float r0, float r1) {
    return [=](float x, float y) {
        const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
        return d >= r0 && d <= r1;
    };
}
// Joins parts into one layer of one colour, so overlaps between them leave no seam. With no parts
// it covers nothing.
Inside Union(std::vector<Inside> parts) {
    return [parts](float x, float y) {
        for (const Inside& p : parts)
            if (p(x, y)) return true;
        return false;
    };
}
// Keeps what both tests cover; the figures use it with a Box to cut a disc, ellipse or ring along
// a straight line.
Inside Clip(Inside a, Inside b) {
    return [a, b](float x, float y) { return a(x, y) && b(x, y); };
}

// Builds the figures in the order they are listed in cards.txt. Within a figure the layers go from
// back to front, so reordering them changes which parts are hidden.
std::vector<Figure> Figures() {
    std::vector<Figure> f;
    // The two discs overlap at x = 0.5 from about y = 0.28 to 0.48, so the triangle starting at
    // 0.45 joins them without a gap below the notch.
    f.push_back({"heart",
                 {{Union({Circle(0.35f, 0.38f, 0.18f), Circle(0.65f, 0.38f, 0.18f),
                          Poly({{0.19f, 0.45f}, {0.81f, 0.45f}, {0.5f, 0.85f}})}),
                   0xE53935},
                  {Ellipse(0.33f, 0.33f, 0.06f, 0.035f, -35), 0xFF8A80}}});
    // The centre sits below the middle because a five-pointed star reaches further up than down:
    // its tips span from y = 0.11 to about 0.87.
    f.push_back({"star",
                 {{Star(0.5f, 0.53f, 0.42f, 0.18f, 5), 0xFFB300},
                  {Star(0.5f, 0.53f, 0.22f, 0.095f, 5), 0xFFE082}}});
    // The triangle's base corners lie 0.23 from the axis at y = 0.53, where the disc is about
    // 0.233 wide to each side, so the straight sides run into the curve without a step.
    f.push_back({"drop",
                 {{Union({Circle(0.5f, 0.62f, 0.25f),
                          Poly({{0.5f, 0.1f}, {0.27f, 0.53f}, {0.73f, 0.53f}})}),
                   0x1E88E5},
                  {Ellipse(0.41f, 0.62f, 0.05f, 0.1f, 20), 0x90CAF9}}});
    // The tilt of 35 degrees puts the ellipse's lower tip near (0.28, 0.78), which is where the
    // vein starts; the thicker stroke carries on past the tip as the stem.
    f.push_back({"leaf",
                 {{Ellipse(0.5f, 0.47f, 0.2f, 0.38f, 35), 0x7CB342},
                  {Stroke(0.28f, 0.78f, 0.68f, 0.2f, 0.03f), 0x1B5E20},
                  {Stroke(0.2f, 0.9f, 0.32f, 0.73f, 0.05f), 0x1B5E20}}});
    {
        // Twelve rays, 30 degrees apart. Their round ends begin at radius 0.3 - 0.03 = 0.27,
        // leaving a clear gap around the disc of radius 0.24.
        std::vector<Inside> rays;
        for (int i = 0; i < 12; ++i) {
            const float a = i * kPi / 6;
            rays.push_back(Stroke(0.5f + 0.3f * std::cos(a), 0.5f + 0.3f * std::sin(a),
                                  0.5f + 0.44f * std::cos(a), 0.5f + 0.44f * std::sin(a), 0.06f));
        }
        f.push_back({"sun",
                     {{Union(rays), 0xF57C00},
                      {Circle(0.5f, 0.5f, 0.24f), 0xFFA726},
                      {Circle(0.5f, 0.5f, 0.16f), 0xFFCC80}}});
    }
    // The second disc cuts the first down to a crescent. The spot comes after the cut, but lies
    // wholly on the crescent: its centre is about 0.405 from the cut's centre, more than 0.32 +
    // 0.05.
    f.push_back({"moon",
                 {{Circle(0.46f, 0.5f, 0.38f), 0x7E57C2},
                  {Circle(0.64f, 0.4f, 0.32f), 0, true},
                  {Circle(0.3f, 0.62f, 0.05f), 0x5E35B1}}});
    {
        std::vector<Inside> arms;
        for (int i = 0; i < 6; ++i) {
            const float a = i * kPi / 3;
            const float ex = 0.5f + 0.4f * std::cos(a), ey = 0.5f + 0.4f * std::sin(a);
            arms.push_back(Stroke(0.5f, 0.5f, ex, ey, 0.07f));
            const float mx = 0.5f + 0.26f * std::cos(a), my = 0.5f + 0.26f * std::sin(a);
            // Two twigs branch off each arm at radius 0.26, turned 45 degrees to either side of
            // the arm's own direction.
            for (float side : {-1.f, 1.f}) {
                const float b = a + side * kPi / 4;
                arms.push_back(
                    Stroke(mx, my, mx + 0.12f * std::cos(b), my + 0.12f * std::sin(b), 0.05f));
            }
        }
        f.push_back(
            {"snowflake", {{Union(arms), 0x00ACC1}, {Circle(0.5f, 0.5f, 0.07f), 0x006064}}});
    }
    {
        // Petal centres lie 0.23 from the middle and so 0.23 from each other, less than two radii
        // of 0.17, which makes neighbours overlap. The small gap they leave in the centre is
        // hidden by the yellow disc.
        std::vector<Inside> petals;
        for (int i = 0; i < 6; ++i) {
            const float a = i * kPi / 3 - kPi / 2;
            petals.push_back(Circle(0.5f + 0.23f * std::cos(a), 0.5f + 0.23f * std::sin(a), 0.17f));
        }
        f.push_back({"flower",
                     {{Union(petals), 0xEC407A},
                      {Circle(0.5f, 0.5f, 0.15f), 0xFFEB3B},
                      {Circle(0.5f, 0.5f, 0.07f), 0xF9A825}}});
    }
    // The tail starts at x = 0.66, inside the body that ends at 0.74, so the two join. The pupil
    // must follow the white of the eye to be seen.
    f.push_back({"fish",
                 {{Union({Ellipse(0.44f, 0.5f, 0.3f, 0.2f),
                          Poly({{0.66f, 0.5f}, {0.92f, 0.28f}, {0.92f, 0.72f}})}),
                   0x00897B},
                  {Poly({{0.4f, 0.31f}, {0.55f, 0.18f}, {0.6f, 0.34f}}), 0x00695C},
                  {Circle(0.3f, 0.45f, 0.05f), 0xFFFFFF},
                  {Circle(0.29f, 0.45f, 0.025f), 0x102027}}});
    // The box cuts the cap flat at y = 0.54, just below the top of the stem at 0.5, so the cap
    // overlaps the stem.
    f.push_back({"mushroom",
                 {{Box(0.38f, 0.5f, 0.62f, 0.88f), 0xFFE0B2},
                  {Clip(Ellipse(0.5f, 0.52f, 0.4f, 0.36f), Box(0, 0, 1, 0.54f)), 0x8D4E2A},
                  {Circle(0.36f, 0.34f, 0.06f), 0xFFF3E0},
                  {Circle(0.6f, 0.26f, 0.05f), 0xFFF3E0},
                  {Circle(0.7f, 0.43f, 0.045f), 0xFFF3E0}}});
    f.push_back({"house",
                 {{Box(0.22f, 0.46f, 0.78f, 0.88f), 0xFFCC80},
                  {Poly({{0.12f, 0.5f}, {0.5f, 0.13f}, {0.88f, 0.5f}}), 0xB71C1C},
                  {Box(0.43f, 0.63f, 0.57f, 0.88f), 0x6D4C41},
                  {Box(0.27f, 0.55f, 0.38f, 0.66f), 0x4FC3F7},
                  {Box(0.62f, 0.55f, 0.73f, 0.66f), 0x4FC3F7}}});
    // The trunk starts at y = 0.72, behind the lowest tier that ends at 0.78. The three tiers are
    // one union, which hides their overlaps.
    f.push_back({"tree",
                 {{Box(0.44f, 0.72f, 0.56f, 0.92f), 0x6D4C41},
                  {Union({Poly({{0.5f, 0.06f}, {0.28f, 0.38f}, {0.72f, 0.38f}}),
                          Poly({{0.5f, 0.2f}, {0.2f, 0.58f}, {0.8f, 0.58f}}),
                          Poly({{0.5f, 0.36f}, {0.13f, 0.78f}, {0.87f, 0.78f}})}),
                   0x2E7D32}}});
    // The yellow bolt is a smaller shape within the dark one, and the dark margin left around it
    // reads as an outline.
    f.push_back({"bolt",
                 {{Poly({{0.58f, 0.06f},
                         {0.22f, 0.56f},
                         {0.47f, 0.56f},
                         {0.38f, 0.94f},
                         {0.78f, 0.4f},
                         {0.53f, 0.4f},
                         {0.66f, 0.06f}}),
                   0x37474F},
                  {Poly({{0.57f, 0.14f},
                         {0.31f, 0.51f},
                         {0.53f, 0.51f},
                         {0.47f, 0.78f},
                         {0.69f, 0.45f},
                         {0.47f, 0.45f},
                         {0.58f, 0.14f}}),
                   0xFFEE58}}});
    // The facets reuse corners of the outline, so moving one of those corners means moving it in
    // each polygon that shares it.
    f.push_back(
        {"gem",
         {{Poly({{0.25f, 0.18f}, {0.75f, 0.18f}, {0.92f, 0.4f}, {0.5f, 0.9f}, {0.08f, 0.4f}}),
           0xAA00FF},
          {Poly({{0.25f, 0.18f}, {0.75f, 0.18f}, {0.68f, 0.4f}, {0.32f, 0.4f}}), 0xE040FB},
          {Poly({{0.32f, 0.4f}, {0.68f, 0.4f}, {0.5f, 0.9f}}), 0xCE93D8}}});
    f.push_back({"crown",
                 {{Poly({{0.12f, 0.78f},
                         {0.12f, 0.3f},
                         {0.32f, 0.52f},
                         {0.5f, 0.2f},
                         {0.68f, 0.52f},
                         {0.88f, 0.3f},
                         {0.88f, 0.78f}}),
                   0x78909C},
                  {Box(0.12f, 0.7f, 0.88f, 0.8f), 0x455A64},
                  {Circle(0.5f, 0.58f, 0.07f), 0xD50000},
                  {Circle(0.12f, 0.28f, 0.05f), 0x78909C},
                  {Circle(0.5f, 0.18f, 0.05f), 0x78909C},
                  {Circle(0.88f, 0.28f, 0.05f), 0x78909C}}});
    f.push_back({"cloud",
                 {{Union({Circle(0.35f, 0.55f, 0.17f), Circle(0.55f, 0.45f, 0.22f),
                          Circle(0.72f, 0.58f, 0.15f), Box(0.35f, 0.55f, 0.72f, 0.73f)}),
                   0x64B5F6},
                  {Union({Circle(0.36f, 0.56f, 0.12f), Circle(0.55f, 0.47f, 0.17f)}), 0xBBDEFB}}});
    // The handle is the lower half of a ring whose left side spans x = 0.475 to 0.525, exactly the
    // shaft's 0.5 plus or minus 0.025, so the two meet flush.
    f.push_back({"umbrella",
                 {{Clip(Circle(0.5f, 0.5f, 0.4f), Box(0, 0, 1, 0.5f)), 0x3949AB},
                  {Clip(Ellipse(0.5f, 0.5f, 0.13f, 0.4f), Box(0, 0, 1, 0.5f)), 0x7986CB},
                  {Stroke(0.5f, 0.12f, 0.5f, 0.78f, 0.05f), 0x263238},
                  {Clip(Ring(0.59f, 0.78f, 0.065f, 0.115f), Box(0, 0.78f, 1, 1)), 0x263238}}});
    f.push_back({"key",
                 {{Ring(0.3f, 0.5f, 0.09f, 0.2f), 0x9E9D24},
                  {Box(0.46f, 0.45f, 0.9f, 0.55f), 0x9E9D24},
                  {Box(0.72f, 0.55f, 0.79f, 0.68f), 0x9E9D24},
                  {Box(0.83f, 0.55f, 0.9f, 0.72f), 0x9E9D24}}});
    // The arc is the part of a ring below y = 0.56; the two triangles at its ends form the flukes.
    f.push_back({"anchor",
                 {{Ring(0.5f, 0.17f, 0.04f, 0.095f), 0x1A237E},
                  {Box(0.46f, 0.25f, 0.54f, 0.84f), 0x1A237E},
                  {Box(0.3f, 0.32f, 0.7f, 0.39f), 0x1A237E},
                  {Clip(Ring(0.5f, 0.5f, 0.29f, 0.37f), Box(0, 0.56f, 1, 1)), 0x1A237E},
                  {Poly({{0.08f, 0.5f}, {0.22f, 0.5f}, {0.16f, 0.62f}}), 0x1A237E},
                  {Poly({{0.78f, 0.5f}, {0.92f, 0.5f}, {0.84f, 0.62f}}), 0x1A237E}}});
    {
        Figure ball{"ball", {}};
        // One colour per wedge, so the array needs as many entries as the loop below has turns.
        const uint32_t colors[] = {0xF44336, 0xFFFFFF, 0xFFEB3B, 0xFFFFFF, 0x2196F3, 0xFFFFFF};
        for (int i = 0; i < 6; ++i) {
            const float a0 = i * kPi / 3, a1 = (i + 1) * kPi / 3;
            // The wedge's outer corners lie at radius 1 and 1.2, far beyond the disc, so the
            // disc's radius of 0.4 alone shapes the rim. The middle corner bulges the wedge
            // outwards.
            ball.layers.push_back(
                {Clip(Circle(0.5f, 0.5f, 0.4f), Poly({{0.5f, 0.5f},
                                                      {0.5f + std::cos(a0), 0.5f + std::sin(a0)},
                                                      {0.5f + std::cos((a0 + a1) / 2) * 1.2f,
                                                       0.5f + std::sin((a0 + a1) / 2) * 1.2f},
                                                      {0.5f + std::cos(a1), 0.5f + std::sin(a1)}})),
                 colors[i]});
        }
        // The ring straddles the wedges' edge at 0.4 and is added after them, so it covers the
        // rim.
        ball.layers.push_back({Ring(0.5f, 0.5f, 0.38f, 0.42f), 0x37474F});
        ball.layers.push_back({Circle(0.5f, 0.5f, 0.07f), 0x37474F});
        f.push_back(ball);
    }
    // The stalks come first so that the fruit and the leaf cover their ends.
    f.push_back({"cherries",
                 {{Stroke(0.32f, 0.68f, 0.55f, 0.16f, 0.035f), 0x33691E},
                  {Stroke(0.7f, 0.64f, 0.55f, 0.16f, 0.035f), 0x33691E},
                  {Ellipse(0.66f, 0.17f, 0.12f, 0.06f, -20), 0x7CB342},
                  {Circle(0.32f, 0.7f, 0.17f), 0x880E4F},
                  {Circle(0.7f, 0.66f, 0.17f), 0xAD1457},
                  {Circle(0.27f, 0.65f, 0.04f), 0xF48FB1},
                  {Circle(0.65f, 0.61f, 0.04f), 0xF48FB1}}});
    // Fins and flame come before the hull, which hides their inner edges. The red nose repeats the
    // hull's ellipse, clipped at y = 0.22, and so follows its outline exactly; the two must be
    // changed together.
    f.push_back({"rocket",
                 {{Poly({{0.32f, 0.62f}, {0.16f, 0.86f}, {0.36f, 0.78f}}), 0xD32F2F},
                  {Poly({{0.68f, 0.62f}, {0.84f, 0.86f}, {0.64f, 0.78f}}), 0xD32F2F},
                  {Poly({{0.4f, 0.8f}, {0.6f, 0.8f}, {0.5f, 0.97f}}), 0xFF9800},
                  {Ellipse(0.5f, 0.47f, 0.17f, 0.4f), 0xECEFF1},
                  {Clip(Ellipse(0.5f, 0.47f, 0.17f, 0.4f), Box(0, 0, 1, 0.22f)), 0xD32F2F},
                  {Circle(0.5f, 0.42f, 0.08f), 0x1565C0},
                  {Ring(0.5f, 0.42f, 0.08f, 0.105f), 0x90A4AE}}});
    // The beam's corners use the outer sides of the two stems, x = 0.4 and 0.86, and the stems'
    // tops, y = 0.2 and 0.12.
    f.push_back(
        {"note",
         {{Ellipse(0.32f, 0.75f, 0.14f, 0.1f, -25), 0xFF5722},
          {Ellipse(0.72f, 0.67f, 0.14f, 0.1f, -25), 0xFF5722},
          {Box(0.4f, 0.2f, 0.46f, 0.75f), 0xFF5722},
          {Box(0.8f, 0.12f, 0.86f, 0.67f), 0xFF5722},
          {Poly({{0.4f, 0.2f}, {0.86f, 0.12f}, {0.86f, 0.26f}, {0.4f, 0.34f}}), 0xFF5722}}});
    f.push_back({"balloon",
                 {{Stroke(0.5f, 0.7f, 0.44f, 0.95f, 0.02f), 0x546E7A},
                  {Poly({{0.5f, 0.68f}, {0.44f, 0.76f}, {0.56f, 0.76f}}), 0xF06292},
                  {Ellipse(0.5f, 0.4f, 0.27f, 0.32f), 0xF06292},
                  {Ellipse(0.41f, 0.3f, 0.05f, 0.1f, 25), 0xF8BBD0}}});
    return f;
}

// Straight (not premultiplied) RGBA of one pixel, from its samples.
uint32_t Shade(const Figure& fig, int px, int py) {
    // Colour is summed over covered samples only, and a counts them. Empty samples must not add
    // black, or edges would get a dark fringe.
    float r = 0, g = 0, b = 0, a = 0;
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
            // Samples sit at the centres of a 4 x 4 grid within the pixel, at offsets 0.125,
            // 0.375, 0.625 and 0.875.
            const float x = (px + (sx + 0.5f) / kSamples) / kSide;
            const float y = (py + (sy + 0.5f) / kSamples) / kSide;
            const Layer* top = nullptr;
            // The scan does not stop at the first hit, because the last match is the topmost
            // layer.
            for (const Layer& l : fig.layers)
                if (l.inside(x, y)) top = &l;
            if (!top || top->cut) continue;
            r += (top->rgb >> 16 & 255) / 255.f;
            g += (top->rgb >> 8 & 255) / 255.f;
            b += (top->rgb & 255) / 255.f;
            a += 1;
        }
    }
    // Without covered samples there is no colour to average, and the divisions below would be by
    // zero.
    if (a == 0) return 0;
    const auto byte = [](float v) {
        return static_cast<uint32_t>(std::lround(std::fmin(1, v) * 255));
    };
    // Red goes in the highest byte and alpha in the lowest. With 4 of 16 samples in 0xE53935, the
    // colour stays E53935 and alpha is 0.25 * 255 = 63.75, rounded to 64, giving 0xE5393540.
    return byte(r / a) << 24 | byte(g / a) << 16 | byte(b / a) << 8 |
           byte(a / (kSamples * kSamples));
}

}  // namespace

// Exits with 2 for wrong arguments and 1 when a picture cannot be written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    // An existing directory is fine; this overload throws if the directory cannot be created.
    std::filesystem::create_directories(out);
    std::ofstream list(out / "cards.txt");
    list << "# Memory card pictures, one resource name per line; every one is a\n"
            "# different shape in a different colour. Painted by tools/memory.\n";
    for (const Figure& fig : Figures()) {
        // Pixels are stored row by row from the top, matching the figures' downward y.
        std::vector<uint32_t> px(kSide * kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) px[y * kSide + x] = Shade(fig, x, y);
        std::string error;
        // The first failure ends the run, leaving the pictures already written in place. A name is
        // listed only after its picture was written.
        if (!engine::sdl::WritePng(out / (fig.name + ".png"), kSide, kSide, px.data(), &error)) {
            std::fprintf(stderr, "%s: %s\n", fig.name.c_str(), error.c_str());
            return 1;
        }
        list << "Memory/" << fig.name << "\n";
    }
    return 0;
}
