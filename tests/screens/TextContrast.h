// Measures how readable every text of the current scene is as drawn: the
// scene is drawn as it is and again with texts made transparent; the pixels
// that differ inside a text's rectangle are its letters, and the second
// picture holds what lies under them.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/sdl/OffscreenCanvas.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace screens_test {

// WCAG relative luminance and contrast ratio (1 to 21).
inline double Channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
inline double Luminance(engine::Color c) {
    return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b);
}
inline double ContrastRatio(engine::Color a, engine::Color b) {
    double la = Luminance(a), lb = Luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

struct TextReading {
    std::string path;  // the text's object path in the scene
    std::string text;
    engine::Color colour;  // as drawn, over the ground
    engine::Color ground;  // the typical colour under its letters
    double contrast = 21;
    int letterPixels = 0;
    bool covered = false;  // drawn under something else
};

// How far (0..1 per channel) the letters may be drawn from their own colour
// before they count as covered; anti-aliasing stays well inside it.
inline constexpr float kCoveredDistance = 0.12f;

inline std::string PathOf(const engine::GameObject* g) {
    std::string path = g->name;
    for (const engine::GameObject* p = g->parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

inline engine::Color FromRgba(uint32_t p) {
    return engine::Color::RGBA((p >> 24) & 255, (p >> 16) & 255, (p >> 8) & 255, 255);
}

struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Overlaps(const PixelRect& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
};

inline bool Under(const engine::GameObject* g, const engine::GameObject* root) {
    for (const engine::GameObject* p = g; p; p = p->parent())
        if (p == root) return true;
    return false;
}

// Every shown, non-empty text (under `root` when given) whose letters can be
// seen on the canvas. Texts are made transparent in groups whose rectangles
// do not overlap, so each text's letters are told apart from its
// neighbours'; the letters' colour is taken as drawn, so a dimmer, a fade or
// a button's tint count as the player sees them.
inline std::vector<TextReading> MeasureTexts(engine::Engine& engine,
                                             engine::sdl::OffscreenCanvas& canvas,
                                             const engine::GameObject* root = nullptr) {
    const int w = canvas.width(), h = canvas.height();
    const float sx = static_cast<float>(w) / engine::kCanvasWidth;
    const float sy = static_cast<float>(h) / engine::kCanvasHeight;
    std::vector<engine::Text*> texts;
    std::vector<PixelRect> rects;
    for (engine::Text* t : engine::FindObjectsOfType<engine::Text>()) {
        if (!t->enabled() || !t->gameObject()->activeInHierarchy() || t->text.empty() ||
            !t->transform()->isRect || (root && !Under(t->gameObject(), root)))
            continue;
        const engine::Rect r = t->transform()->WorldRect();
        PixelRect p;
        p.x0 = std::max(0, static_cast<int>(std::floor(r.xMin() * sx)));
        p.x1 = std::min(w, static_cast<int>(std::ceil(r.xMax() * sx)));
        p.y0 = std::max(0, static_cast<int>(std::floor((engine::kCanvasHeight - r.yMax()) * sy)));
        p.y1 = std::min(h, static_cast<int>(std::ceil((engine::kCanvasHeight - r.yMin()) * sy)));
        if (p.x0 >= p.x1 || p.y0 >= p.y1) continue;
        texts.push_back(t);
        rects.push_back(p);
    }
    // Groups of texts with no two rectangles overlapping.
    std::vector<std::vector<size_t>> groups;
    for (size_t i = 0; i < texts.size(); ++i) {
        bool placed = false;
        for (auto& g : groups) {
            bool clash = false;
            for (size_t j : g) clash = clash || rects[i].Overlaps(rects[j]);
            if (!clash) {
                g.push_back(i);
                placed = true;
                break;
            }
        }
        if (!placed) groups.push_back({i});
    }
    std::vector<TextReading> out;
    canvas.Render(engine);
    std::vector<uint32_t> drawn, ground;
    canvas.ReadPixels(drawn);
    for (const auto& g : groups) {
        std::vector<engine::Color> kept;
        for (size_t i : g) {
            kept.push_back(texts[i]->color);
            texts[i]->color = texts[i]->color.WithAlpha(0);
        }
        canvas.Render(engine);
        canvas.ReadPixels(ground);
        for (size_t k = 0; k < g.size(); ++k) texts[g[k]]->color = kept[k];
        for (size_t i : g) {
            const PixelRect& p = rects[i];
            std::vector<uint32_t> under;
            std::vector<size_t> where;
            for (int y = p.y0; y < p.y1; ++y)
                for (int x = p.x0; x < p.x1; ++x) {
                    const size_t at = static_cast<size_t>(y) * w + x;
                    if (drawn[at] != ground[at]) {
                        under.push_back(ground[at]);
                        where.push_back(at);
                    }
                }
            if (under.size() < 6) continue;  // nothing of it can be seen
            // The ground: the most common colour under the letters.
            std::vector<uint32_t> sorted = under;
            std::sort(sorted.begin(), sorted.end());
            uint32_t best = sorted[0];
            size_t bestRun = 0;
            for (size_t a = 0; a < sorted.size();) {
                size_t b = a;
                while (b < sorted.size() && sorted[b] == sorted[a]) ++b;
                if (b - a > bestRun) {
                    bestRun = b - a;
                    best = sorted[a];
                }
                a = b;
            }
            TextReading reading;
            reading.path = PathOf(texts[i]->gameObject());
            reading.text = texts[i]->text;
            reading.ground = FromRgba(best);
            // The letters: the drawn pixel that stands out most from the
            // ground (the edges are blends of the two).
            double most = 0;
            for (size_t at : where) {
                const engine::Color c = FromRgba(drawn[at]);
                const double contrast = ContrastRatio(c, reading.ground);
                if (contrast > most) {
                    most = contrast;
                    reading.colour = c;
                }
            }
            reading.contrast = most;
            reading.letterPixels = static_cast<int>(under.size());
            // Letters drawn far from their own colour lie under something
            // else (a veil, a panel's edge): not the screen the player reads.
            const engine::Color declared = texts[i]->DrawColor();
            const engine::Color expected =
                engine::Color::Lerp(reading.ground, declared.WithAlpha(1), declared.a);
            const float off = std::max({std::fabs(expected.r - reading.colour.r),
                                        std::fabs(expected.g - reading.colour.g),
                                        std::fabs(expected.b - reading.colour.b)});
            reading.covered = off > kCoveredDistance;
            out.push_back(reading);
        }
    }
    return out;
}

}  // namespace screens_test
