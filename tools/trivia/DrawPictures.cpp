// Draws the trivia quiz's pictures (flags, shapes, planets, food...) from
// simple geometry and writes them as PNG files. Every shape is a test "is
// this point inside?", sampled 4 x 4 times per pixel for smooth edges.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Scene coordinates below are plain pixels on this canvas, with y growing downward. Many are
// literals, such as centre (240, 160), so a change of size here would not move or scale those
// drawings.
constexpr int kW = 480;
constexpr int kH = 320;
constexpr float kPi = 3.14159265f;

struct Rgb {
    std::uint8_t r, g, b;
};
// The casts keep the low 8 bits after the shift, so 0x3A7BD5 becomes r = 0x3A, g = 0x7B, b = 0xD5.
constexpr Rgb Hex(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v)};
}

using Inside = std::function<bool(float, float)>;

// A canvas that keeps no layers: a Paint call blends straight into the stored pixels, so a later
// shape covers an earlier one and the order of calls decides what stays visible.
class Picture {
  public:
    explicit Picture(Rgb background) : px_(static_cast<size_t>(kW * kH), background) {}

    // Colours the pixels by coverage. The 16 sample points sit at offsets 0.125, 0.375, 0.625 and
    // 0.875 in both directions, and the share of them inside the shape becomes the blend weight. A
    // pixel with 8 hits moves halfway to the new colour: from 255 towards 0 gives 127.5, stored as
    // 127.
    void Paint(Rgb c, const Inside& inside) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        if (inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4)) ++hits;
                if (hits == 0) continue;
                Rgb& p = px_[static_cast<size_t>(y * kW + x)];
                const float a = hits / 16.0f;
                // The byte operands are promoted to int before subtracting, so a darker new colour
                // gives a negative difference and not a wrapped one. With a between 0 and 1 the
                // result stays between the old and new channel values.
                p.r = static_cast<std::uint8_t>(p.r + (c.r - p.r) * a);
                p.g = static_cast<std::uint8_t>(p.g + (c.g - p.g) * a);
                p.b = static_cast<std::uint8_t>(p.b + (c.b - p.b) * a);
            }
    }

    // Copies the canvas into a temporary SDL surface and writes that as PNG. Returns false when
    // the surface cannot be created or the write fails; the surface is freed in both outcomes of
    // the write.
    bool Save(const std::string& file) const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 24, SDL_PIXELFORMAT_RGB24);
        if (!s) return false;
        for (int y = 0; y < kH; ++y) {
            // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond its 480 * 3 =
            // 1440 bytes of pixels.
            auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < kW; ++x) {
                const Rgb& p = px_[static_cast<size_t>(y * kW + x)];
                // RGB24 stores red, green and blue as consecutive bytes in memory, whatever the
                // machine's byte order.
                row[x * 3] = p.r;
                row[x * 3 + 1] = p.g;
                row[x * 3 + 2] = p.b;
            }
        }
        const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
        SDL_FreeSurface(s);
        return ok;
    }

  private:
    // Row by row: pixel (x, y) is at y * kW + x.
    std::vector<Rgb> px_;
};

// The left and top edges belong to the rectangle, the right and bottom ones do not, so two
// rectangles sharing an edge never both claim a sample point on it.
Inside Rect(float x0, float y0, float x1, float y1) {
    return [=](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
}
Inside Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
// Compares squared distances, which avoids a square root per sample. Both radii count as inside,
// and r0 must not exceed r1 or nothing is drawn.
Inside Ring(float cx, float cy, float r0, float r1) {
    return [=](float x, float y) {
        const float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d >= r0 * r0 && d <= r1 * r1;
    };
}
// A thick line segment with round ends.
Inside Line(float x0, float y0, float x1, float y1, float width) {
    // The two end points must differ, since the squared length is a divisor. The width is the full
    // thickness, hence the comparison with width * width / 4, the square of half of it.
    return [=](float x, float y) {
        const float dx = x1 - x0, dy = y1 - y0;
        // t is where the sample projects onto the segment: 0 at the first end, 1 at the second.
        // Clamping it makes points beyond an end measure their distance to that end, which is what
        // rounds the caps.
        float t = ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy);
        t = std::fmax(0.0f, std::fmin(1.0f, t));
        const float px = x0 + t * dx - x, py = y0 + t * dy - y;
        return px * px + py * py <= width * width / 4;
    };
}
// Counts the outline's crossings to the right of the point; an odd count means inside. In the
// square from 150 to 330, a sample at x = 160 has the left edge behind it and the right edge
// ahead, so one crossing: inside. The points may run in either direction, and the outline closes
// itself.
Inside Polygon(std::vector<std::pair<float, float>> pts) {
    return [pts](float x, float y) {
        bool in = false;
        // j trails i by one and starts at the last point, which supplies the closing edge.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const auto [xi, yi] = pts[i];
            const auto [xj, yj] = pts[j];
            // The first test also guards the division: a horizontal edge has both ends on the same
            // side of y, so it is skipped before yj - yi = 0 could be used.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    };
}
std::vector<std::pair<float, float>> Regular(int sides, float cx, float cy, float r) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < sides; ++i) {
        // Starting at minus a quarter turn puts the first corner straight above the centre,
        // because y grows downward.
        const float a = -kPi / 2 + 2 * kPi * i / sides;
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return pts;
}
// A tilted elliptical band, not a filled ellipse. The sample is turned into the ellipse's own axes
// (u along rx, v along ry) and must lie within the outer ellipse and outside the inner one. A
// positive angle turns the shape clockwise on screen. The thickness must be less than rx.
Inside Ellipse(float cx, float cy, float rx, float ry, float angle, float thickness) {
    return [=](float x, float y) {
        const float c = std::cos(angle), s = std::sin(angle);
        const float u = (x - cx) * c + (y - cy) * s, v = -(x - cx) * s + (y - cy) * c;
        const float outer = (u * u) / (rx * rx) + (v * v) / (ry * ry);
        // The thickness is scaled for the short axis, so both ellipses keep the same proportions
        // and the band narrows there, like a flat ring seen at a slant. For 200 x 56 with
        // thickness 30 the inner one is 170 x 47.6.
        const float ri = rx - thickness, rj = ry - thickness * ry / rx;
        const float inner = (u * u) / (ri * ri) + (v * v) / (rj * rj);
        return outer <= 1 && inner >= 1;
    };
}
// The lambda holds its own copies of both tests, so the combined shape stays valid after the
// arguments are gone.
Inside And(Inside a, Inside b) {
    return [=](float x, float y) { return a(x, y) && b(x, y); };
}
Inside Not(Inside a) {
    return [=](float x, float y) { return !a(x, y); };
}

const Rgb kWhite = Hex(0xFFFFFF), kPaper = Hex(0xF4F1E8), kInk = Hex(0x2B2B33);

// Divides the canvas evenly among the bands, left to right when vertical is set and top to bottom
// otherwise. Three vertical bands are 160 pixels wide; three horizontal ones meet at 106.67 and
// 213.33, and edge sampling blends the pixel rows where they meet.
void Flag(const std::string& dir, const std::string& name, const std::vector<Rgb>& bands,
          bool vertical) {
    Picture p(kWhite);
    const float n = static_cast<float>(bands.size());
    for (size_t i = 0; i < bands.size(); ++i) {
        const float a = i * (vertical ? kW : kH) / n, b = (i + 1) * (vertical ? kW : kH) / n;
        p.Paint(bands[i], vertical ? Rect(a, 0, b, kH) : Rect(0, a, kW, b));
    }
    p.Save(dir + "/" + name + ".png");
}

void Shape(const std::string& dir, const std::string& name, int sides) {
    Picture p(kPaper);
    const float r = sides == 4 ? 150 : 135;
    // A triangle reaches 135 above its centre but just 67.5 below, so it is lowered by 20: it
    // spans y = 45 to 247.5, nearer the middle than 25 to 227.5.
    auto pts = Regular(sides, kW / 2.0f, kH / 2.0f + (sides == 3 ? 20 : 0), r);
    // Regular would stand the square on a corner, so an upright 180 x 180 one centred on the
    // canvas takes its place.
    if (sides == 4) pts = {{150, 70}, {330, 70}, {330, 250}, {150, 250}};
    p.Paint(Hex(0x3A7BD5), Polygon(pts));
    p.Save(dir + "/" + name + ".png");
}

}  // namespace

// Takes the output folder, which must already exist as nothing here creates it, and draws the
// scenes one after another. The scenes share no canvas, so one can be changed without touching the
// others.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: trivia_draw_pictures OUT_DIR\n";
        return 2;
    }
    const std::string dir = argv[1];

    {  // A white field with a red disc.
        Picture p(kWhite);
        p.Paint(Hex(0xBC002D), Circle(kW / 2.0f, kH / 2.0f, 96));
        p.Save(dir + "/trivia_flag_japan.png");
    }
    Flag(dir, "trivia_flag_italy", {Hex(0x009246), kWhite, Hex(0xCE2B37)}, true);
    Flag(dir, "trivia_flag_france", {Hex(0x0055A4), kWhite, Hex(0xEF4135)}, true);
    Flag(dir, "trivia_flag_germany", {Hex(0x000000), Hex(0xDD0000), Hex(0xFFCE00)}, false);

    Shape(dir, "trivia_shape_triangle", 3);
    Shape(dir, "trivia_shape_square", 4);
    Shape(dir, "trivia_shape_pentagon", 5);
    Shape(dir, "trivia_shape_hexagon", 6);

    {  // Seven bands, red outside, above green hills.
        Picture p(Hex(0x9FD3F5));
        const Rgb bands[] = {Hex(0xE53935), Hex(0xFB8C00), Hex(0xFDD835), Hex(0x43A047),
                             Hex(0x1E88E5), Hex(0x3949AB), Hex(0x8E24AA)};
        // The bands step inward by their own width of 18, so they touch without gaps: the red one
        // spans radii 210 to 228, the last 102 to 120.
        for (int i = 0; i < 7; ++i)
            p.Paint(bands[i], Ring(kW / 2.0f, 300, 210 - i * 18.0f, 228 - i * 18.0f));
        p.Paint(Hex(0x9FD3F5), Circle(kW / 2.0f, 300, 84));
        // The arcs are full rings centred at y = 300; the ground, painted later from y = 290,
        // hides their lower halves.
        p.Paint(Hex(0x5CAB4E), Rect(0, 290, kW, kH));
        p.Save(dir + "/trivia_rainbow.png");
    }
    {  // Three pyramids on sand under a pale sky.
        Picture p(Hex(0xBFE3F2));
        p.Paint(Hex(0xFFE082), Circle(400, 60, 30));
        p.Paint(Hex(0xE8C170), Rect(0, 240, kW, kH));
        p.Paint(Hex(0xC9964A), Polygon({{40, 250}, {180, 90}, {320, 250}}));
        // The shaded face reuses the apex and right base corner of the pyramid just painted, so it
        // must follow it to show on top.
        p.Paint(Hex(0xB07F38), Polygon({{180, 90}, {320, 250}, {230, 250}}));
        p.Paint(Hex(0xC9964A), Polygon({{250, 255}, {350, 130}, {450, 255}}));
        p.Paint(Hex(0xB07F38), Polygon({{350, 130}, {450, 255}, {385, 255}}));
        p.Paint(Hex(0xC9964A), Polygon({{10, 262}, {70, 190}, {130, 262}}));
        p.Save(dir + "/trivia_pyramids.png");
    }
    {  // X I V in thick strokes on stone.
        Picture p(Hex(0xD9D4C7));
        const Rgb c = Hex(0x4A4036);
        p.Paint(c, Line(70, 80, 170, 240, 26));
        p.Paint(c, Line(170, 80, 70, 240, 26));
        p.Paint(c, Line(230, 80, 230, 240, 26));
        // Both strokes of the V end at (350, 240), where their round caps merge into one clean
        // point.
        p.Paint(c, Line(290, 80, 350, 240, 26));
        p.Paint(c, Line(410, 80, 350, 240, 26));
        p.Save(dir + "/trivia_numerals_xiv.png");
    }
    {  // A spider: body, head, and eight bent legs.
        Picture p(Hex(0xEAF4E4));
        const Rgb c = kInk;
        for (int side : {-1, 1})
            for (int i = 0; i < 4; ++i) {
                // For a leg, y0 is where it leaves the body, (kx, ky) its knee and (fx, fy) its
                // foot; side mirrors it about x = 240. The first right leg runs from (240, 150)
                // through (335, 95) to (390, 140).
                const float y0 = 150 + i * 14.0f;
                const float kx = 240 + side * 95.0f, ky = 95 + i * 45.0f;
                const float fx = 240 + side * 150.0f, fy = 140 + i * 50.0f;
                p.Paint(c, Line(240, y0, kx, ky, 9));
                p.Paint(c, Line(kx, ky, fx, fy, 8));
            }
        p.Paint(c, Circle(240, 185, 52));
        p.Paint(c, Circle(240, 120, 30));
        // The eyes must follow the head, which would otherwise cover them.
        p.Paint(kWhite, Circle(230, 112, 6));
        p.Paint(kWhite, Circle(250, 112, 6));
        p.Save(dir + "/trivia_spider.png");
    }
    {  // Six arms with side branches.
        Picture p(Hex(0x27466B));
        const Rgb c = Hex(0xE6F3FF);
        for (int i = 0; i < 6; ++i) {
            // Arms are 60 degrees apart, beginning with the upright one. Sines are subtracted from
            // y so that angles turn counterclockwise on screen; the first tip is at (240, 30).
            const float a = kPi / 2 + i * kPi / 3;
            const float ex = 240 + 130 * std::cos(a), ey = 160 - 130 * std::sin(a);
            p.Paint(c, Line(240, 160, ex, ey, 12));
            for (float t : {0.5f, 0.75f}) {
                // Side branches leave the arm at half and three quarters of its length, 0.6
                // radians to either side of its direction. On the first arm the lower pair starts
                // at (240, 95).
                const float bx = 240 + 130 * t * std::cos(a), by = 160 - 130 * t * std::sin(a);
                for (float d : {-0.6f, 0.6f})
                    p.Paint(c,
                            Line(bx, by, bx + 40 * std::cos(a + d), by - 40 * std::sin(a + d), 8));
            }
        }
        p.Paint(c, Circle(240, 160, 18));
        p.Save(dir + "/trivia_snowflake.png");
    }
    {  // A banded planet with a tilted ring, on a starry sky.
        Picture p(Hex(0x0E1430));
        const float stars[][2] = {{40, 40},   {420, 60},  {90, 270},
                                  {380, 280}, {450, 170}, {30, 180}};
        for (auto& s : stars) p.Paint(kWhite, Circle(s[0], s[1], 2.5f));
        const float tilt = -0.35f;
        auto ring = Ellipse(240, 160, 200, 56, tilt, 30);
        // The back half of the ring, then the planet, then the front half.
        auto back = [=](float x, float y) {
            // The same rotation as in Ellipse gives v, so the cut between back and front runs
            // along the ring's long axis, whatever the tilt. Negative v is the upper side on
            // screen.
            const float v = -(x - 240) * std::sin(tilt) + (y - 160) * std::cos(tilt);
            return v < 0;
        };
        p.Paint(Hex(0xCDB891), And(ring, back));
        auto planet = Circle(240, 160, 96);
        p.Paint(Hex(0xE3C58A), planet);
        // Intersecting the stripes with the planet trims them to its round outline.
        p.Paint(Hex(0xC9A76B), And(planet, Rect(0, 120, kW, 140)));
        p.Paint(Hex(0xC9A76B), And(planet, Rect(0, 185, kW, 200)));
        p.Paint(Hex(0xCDB891), And(ring, Not(back)));
        p.Save(dir + "/trivia_saturn.png");
    }
    {  // A dark disc over the Sun with its glowing corona.
        Picture p(Hex(0x05070F));
        // The outer radius shrinks from 136 to 106 while the inner stays 96, so later rings leave
        // a 6-pixel rim of the earlier one. The subtraction lowers green by 10 and blue by 20 a
        // step, ending at 0xFFBF5D: no channel borrows from its neighbour, and the glow deepens
        // towards the disc.
        for (int i = 0; i < 6; ++i)
            p.Paint(Hex(0xFFF1C1 - 0x000A14 * static_cast<std::uint32_t>(i)),
                    Ring(240, 160, 96, 96 + 40.0f - i * 6.0f));
        p.Paint(Hex(0xFFFDF0), Ring(240, 160, 94, 100));
        // Covers the inner part of the bright ring, leaving a rim from radius 95 to 100.
        p.Paint(Hex(0x05070F), Circle(240, 160, 95));
        p.Save(dir + "/trivia_eclipse.png");
    }
    {  // Five linked rings, three above and two below.
        Picture p(kWhite);
        const Rgb colours[] = {Hex(0x0081C8), Hex(0x000000), Hex(0xEE334E), Hex(0xFCB131),
                               Hex(0x00A651)};
        const float centres[][2] = {{120, 130}, {240, 130}, {360, 130}, {180, 190}, {300, 190}};
        // Neighbours in a row are 120 apart and stay 4 pixels clear of each other (2 * 58 = 116),
        // while upper and lower rings are about 85 apart and cross. At a crossing the later colour
        // lies on top.
        for (int i = 0; i < 5; ++i) p.Paint(colours[i], Ring(centres[i][0], centres[i][1], 46, 58));
        p.Save(dir + "/trivia_rings.png");
    }
    {  // An orange ball with its black seams.
        Picture p(Hex(0xEFE7DA));
        auto ball = Circle(240, 160, 130);
        p.Paint(Hex(0xE8772E), ball);
        const Rgb seam = Hex(0x2A1A10);
        p.Paint(seam, And(ball, Rect(234, 0, 246, kH)));
        p.Paint(seam, And(ball, Rect(0, 154, kW, 166)));
        // The curved seams are arcs of large rings centred outside the ball, at x = 80 and x =
        // 400, clipped to it. At mid height they cover x = 198 to 210 and 270 to 282.
        p.Paint(seam, And(ball, Ring(80, 160, 118, 130)));
        p.Paint(seam, And(ball, Ring(400, 160, 118, 130)));
        p.Save(dir + "/trivia_basketball.png");
    }
    {  // A blue and a yellow blob of paint with a plus between them.
        Picture p(kPaper);
        p.Paint(Hex(0x1F5FD1), Circle(120, 160, 85));
        p.Paint(Hex(0xF6D31F), Circle(360, 160, 85));
        p.Paint(kInk, Rect(222, 154, 258, 166));
        p.Paint(kInk, Rect(234, 142, 246, 178));
        p.Save(dir + "/trivia_paint_mix.png");
    }
    {  // One octave: seven white keys and five black ones.
        Picture p(Hex(0x3B2F2A));
        const float left = 30, top = 40, keyW = 60, keyH = 240;
        // Trimming 2 pixels from both sides of a key leaves a 4-pixel strip of background as the
        // gap.
        for (int i = 0; i < 7; ++i)
            p.Paint(kWhite, Rect(left + i * keyW + 2, top, left + (i + 1) * keyW - 2, top + keyH));
        // i is the white key to the left of a black one; 2 is left out because the third and
        // fourth white keys have none between them. The first black key is centred on x = 90, from
        // 72 to 108, and must be painted after the white ones it overlaps.
        for (int i : {0, 1, 3, 4, 5})
            p.Paint(Hex(0x111111), Rect(left + (i + 1) * keyW - 18, top, left + (i + 1) * keyW + 18,
                                        top + keyH * 0.6f));
        p.Save(dir + "/trivia_piano.png");
    }
    {  // A slice of watermelon: green rind, pale band, red flesh, black seeds.
        Picture p(Hex(0xFFF6E5));
        // This is the part to cut away: Not(half) keeps what lies below y = 110. The three circles
        // share a centre and go from largest to smallest, leaving a rind of 14 and a pale band of
        // 12.
        auto half = Rect(0, 0, kW, 110);
        p.Paint(Hex(0x2E7D32), And(Circle(240, 100, 210), Not(half)));
        p.Paint(Hex(0xDCEDC8), And(Circle(240, 100, 196), Not(half)));
        p.Paint(Hex(0xE53950), And(Circle(240, 100, 184), Not(half)));
        const float seeds[][2] = {{160, 160}, {240, 190}, {320, 160}, {200, 230},
                                  {280, 230}, {120, 130}, {360, 130}};
        for (auto& s : seeds) p.Paint(kInk, Circle(s[0], s[1], 7));
        p.Save(dir + "/trivia_watermelon.png");
    }
    {  // A round pizza cut by four straight lines into eight slices.
        Picture p(Hex(0x8D6E63));
        p.Paint(Hex(0xE0A85C), Circle(240, 160, 140));
        p.Paint(Hex(0xF2C14E), Circle(240, 160, 122));
        const float pepperoni[][2] = {{200, 110}, {290, 120}, {180, 200}, {300, 210},
                                      {240, 160}, {250, 70},  {140, 150}, {345, 160}};
        for (auto& s : pepperoni) p.Paint(Hex(0xB3302C), Circle(s[0], s[1], 14));
        for (int i = 0; i < 4; ++i) {
            const float a = i * kPi / 4;
            p.Paint(Hex(0x8D6E63), Line(240 - 142 * std::cos(a), 160 - 142 * std::sin(a),
                                        240 + 142 * std::cos(a), 160 + 142 * std::sin(a), 5));
        }
        p.Save(dir + "/trivia_pizza.png");
    }
    {  // A traffic signal on its pole: red lit at the top, amber and green dark below.
        Picture p(Hex(0xBFDDF2));
        p.Paint(Hex(0x55585E), Rect(228, 250, 252, kH));  // the pole
        p.Paint(kInk, Rect(180, 14, 300, 262));  // the housing
        // Inset by 8 on all sides, so the housing shows as a frame around it.
        p.Paint(Hex(0x1C1C22), Rect(188, 22, 292, 254));
        p.Paint(Hex(0xE53935), Circle(240, 64, 34));     // red, lit
        p.Paint(Hex(0xFF8A80), Circle(230, 54, 9));      // its shine
        p.Paint(Hex(0x6B4E12), Circle(240, 138, 34));    // amber, dark
        p.Paint(Hex(0x1F4D2A), Circle(240, 212, 34));    // green, dark
        p.Save(dir + "/trivia_traffic_light.png");
    }
    {  // A golden trident over the sea: a long shaft, a crossbar and three barbed prongs.
        Picture p(Hex(0x1B4F72));
        // The circles are centred below the canvas and overlap, so just their crests show, peaking
        // at y = 250.
        for (int i = 0; i < 4; ++i)  // rolling waves along the bottom
            p.Paint(Hex(0x2E86C1), Circle(60 + i * 120, 330, 80));
        const Rgb gold = Hex(0xF4C542);
        p.Paint(gold, Rect(232, 110, 248, 300));  // the shaft
        p.Paint(gold, Rect(168, 104, 312, 120));  // the crossbar
        for (float x : {176.0f, 240.0f, 304.0f}) {
            p.Paint(gold, Rect(x - 8, 50, x + 8, 112));  // a prong
            // The tip's base is 40 wide on a prong of 16, so a barb of 12 sticks out on either
            // side.
            p.Paint(gold, Polygon({{x - 20, 58}, {x, 18}, {x + 20, 58}}));  // its barbed tip
        }
        p.Save(dir + "/trivia_trident.png");
    }
    std::cout << "pictures written to " << dir << "\n";
    {  // A question mark in ink on paper: a hook, a short stem and a dot.
        Picture p(kPaper);
        const float cx = kW / 2.0f, cy = 110;
        // The hook: a thick ring open at the lower left, ending in a stem.
        p.Paint(kInk,
                And(Ring(cx, cy, 38, 70), [=](float x, float y) { return y < cy || x > cx; }));
        // The hook's middle line has radius (38 + 70) / 2 = 54 and its half thickness is 16, so
        // this disc caps the cut end exactly.
        p.Paint(kInk, Circle(cx - 54, cy, 16));  // the hook's round end
        // Starts near the middle of the hook's lower end, at y = 164, with the same thickness of
        // 32 so the two join smoothly.
        p.Paint(kInk, Line(cx + 2, cy + 54, cx, 200, 32));
        p.Paint(kInk, Circle(cx, 262, 22));
        p.Save(dir + "/trivia_question_mark.png");
    }
    return 0;
}
