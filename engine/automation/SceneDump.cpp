/*
 * Turns live game objects into JSON and into canvas rectangles. DumpScene walks the tree from the
 * engine's roots, parents before children, and has DumpObject describe each object it visits.
 * DumpObject takes its geometry from CanvasRectOf, and CenterOf derives its point from the same
 * rectangle, so a dumped rectangle and a tap by name agree. Bounds are gathered with y pointing up
 * and flipped to a top-left origin at the very end.
 */
#include "engine/automation/SceneDump.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/World.h"

namespace engine::automation {
namespace {

// Rounds to the nearest multiple of unit: 0.126 with unit 0.01 becomes 13 units, 0.13. It keeps
// float noise out of the dump.
double Round(double v, double unit) {
    return std::round(v / unit) * unit;
}

// Canvas space for UI objects, world space (through the camera) otherwise.
bool InCanvasSpace(const GameObject* g) {
    return g->transform()->isRect || g->GetComponentInParent<Canvas>() != nullptr;
}

// Without a main camera the world coordinates come back unchanged.
Vector2 WorldToCanvas(Vector2 w) {
    if (Camera* cam = Camera::main()) {
        Vector3 s = cam->WorldToScreenPoint({w.x, w.y, 0});
        return {s.x, s.y};
    }
    return w;
}

// Starts inside out, with the minimum at +infinity and the maximum at -infinity, so the first Add
// sets all four edges. A single point gives x0 == x1, which does not count as empty.
struct Bounds {
    float x0 = std::numeric_limits<float>::infinity(), y0 = x0;
    float x1 = -std::numeric_limits<float>::infinity(), y1 = x1;
    void Add(Vector2 p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    bool empty() const { return x0 > x1; }
};

// All four corners are transformed because under rotation any of them may become the extreme one.
// The result is the axis-aligned box around the rotated rectangle.
void AddLocalRect(Bounds& b, const Transform* t, Rect local, bool canvasSpace) {
    Affine2 m = t->LocalToWorld();
    for (Vector2 p : {Vector2{local.xMin(), local.yMin()}, Vector2{local.xMin(), local.yMax()},
                      Vector2{local.xMax(), local.yMax()}, Vector2{local.xMax(), local.yMin()}}) {
        Vector2 w = m.Apply(p);
        b.Add(canvasSpace ? w : WorldToCanvas(w));
    }
}

Json ColorJson(Color c) {
    return c.ToHex();
}

// A null sprite gives an empty string, which DumpObject takes as a reason to leave the key out.
std::string SpriteName(const Sprite* s) {
    if (!s) return {};
    if (s->shape == SpriteShape::Icon) return s->icon;
    return s->name;
}

}  // namespace

// The first source that applies wins, in the order rect transform, sprite, box, circle, line; an
// object with both a sprite and a collider is measured by its sprite.
Rect CanvasRectOf(const GameObject* g) {
    const Transform* t = g->transform();
    bool canvasSpace = InCanvasSpace(g);
    Bounds b;
    if (t->isRect) {
        AddLocalRect(b, t, t->rect(), true);
    } else if (auto* sr = g->GetComponent<SpriteRenderer>()) {
        // The pivot is a fraction of the size. A 2 by 4 sprite with pivot (0.5, 0) spans x from -1
        // to 1 and y from 0 to 4 around its origin.
        Vector2 pivot = sr->sprite ? sr->sprite->pivot : Vector2{0.5f, 0.5f};
        AddLocalRect(b, t, {-pivot.x * sr->size.x, -pivot.y * sr->size.y, sr->size.x, sr->size.y},
                     canvasSpace);
    } else if (auto* box = g->GetComponent<BoxCollider2D>()) {
        AddLocalRect(b, t,
                     {box->offset.x - box->size.x / 2, box->offset.y - box->size.y / 2, box->size.x,
                      box->size.y},
                     canvasSpace);
    } else if (auto* circle = g->GetComponent<CircleCollider2D>()) {
        float r = circle->radius;
        AddLocalRect(b, t, {circle->offset.x - r, circle->offset.y - r, 2 * r, 2 * r}, canvasSpace);
    } else if (auto* line = g->GetComponent<LineRenderer>(); line && !line->points.empty()) {
        Affine2 m = t->LocalToWorld();
        // The points are boxed in world space first, so that half the line width can be added in
        // world units before the camera projection. Even a single point then gets an area.
        Bounds world;
        for (const Vector3& p : line->points)
            world.Add(line->useWorldSpace ? Vector2{p.x, p.y} : m.Apply({p.x, p.y}));
        float h = line->width / 2;
        for (Vector2 p : {Vector2{world.x0 - h, world.y0 - h}, Vector2{world.x1 + h, world.y1 + h},
                          Vector2{world.x0 - h, world.y1 + h}, Vector2{world.x1 + h, world.y0 - h}})
            b.Add(canvasSpace ? p : WorldToCanvas(p));
    }
    // With nothing to measure, the object becomes a zero-size rectangle at its position, so
    // CenterOf still has an answer.
    if (b.empty()) {
        Vector3 p = t->position();
        Vector2 c = canvasSpace ? Vector2{p.x, p.y} : WorldToCanvas({p.x, p.y});
        b.Add(c);
    }
    // Top-left origin, as scripts and screenshots count.
    return {b.x0, kCanvasHeight - b.y1, b.x1 - b.x0, b.y1 - b.y0};
}

// Uses the same origin as script coordinates, so the result can go to ScriptRunner::Tap without
// conversion.
Vector2 CenterOf(const GameObject* g) {
    Rect r = CanvasRectOf(g);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

std::string ShownText(const GameObject* g) {
    if (auto* t = g->GetComponent<Text>()) return t->text;
    return {};
}

Json DumpObject(GameObject* g) {
    Json o;
    o["path"] = g->Path();
    o["name"] = g->name;
    o["active"] = g->activeInHierarchy();
    o["tag"] = g->tag;
    Rect r = CanvasRectOf(g);
    o["rect"] = Json::array(
        {Round(r.x, 0.01), Round(r.y, 0.01), Round(r.width, 0.01), Round(r.height, 0.01)});
    if (auto* text = g->GetComponent<Text>()) o["text"] = text->text;
    if (auto* graphic = g->GetComponent<Graphic>()) {
        o["color"] = ColorJson(graphic->color);
        Color drawn = graphic->DrawColor();
        // The key appears only when the drawn colour differs from the one set, so its absence
        // means the two are equal.
        if (!(drawn == graphic->color)) o["drawColor"] = ColorJson(drawn);
    } else if (auto* sr = g->GetComponent<SpriteRenderer>()) {
        o["color"] = ColorJson(sr->color);
    }
    if (auto* image = g->GetComponent<Image>()) {
        if (image->type == Image::Type::Filled) o["fill"] = Round(image->fillAmount, 1e-4);
        if (std::string s = SpriteName(image->sprite.get()); !s.empty()) o["sprite"] = s;
    } else if (auto* sr = g->GetComponent<SpriteRenderer>()) {
        if (std::string s = SpriteName(sr->sprite.get()); !s.empty()) o["sprite"] = s;
    }
    if (auto* sel = g->GetComponent<Selectable>()) o["interactable"] = sel->IsInteractable();
    if (auto* toggle = g->GetComponent<Toggle>()) o["isOn"] = toggle->isOn();
    if (auto* slider = g->GetComponent<Slider>()) o["value"] = Round(slider->value(), 1e-4);
    if (auto* input = g->GetComponent<InputField>()) o["input"] = input->text();
    Json comps = Json::array();
    for (const auto& c : g->components())
        if (!c->IsDestroyPending()) comps.push_back(c->typeName());
    o["components"] = std::move(comps);
    return o;
}

Json DumpScene(Engine& engine) {
    Json out;
    out["scene"] = engine.activeScene().name;
    out["frame"] = engine.time().frameCount;
    out["time"] = Round(engine.time().time, 1e-6);
    out["timeScale"] = Round(engine.time().timeScale, 1e-6);
    Json objects = Json::array();
    // A std::function, because the lambda has to call itself. An object waiting for destruction is
    // skipped with its whole subtree, while inactive objects are kept and marked by their "active"
    // flag.
    std::function<void(GameObject*)> visit = [&](GameObject* g) {
        if (g->IsDestroyPending()) return;
        objects.push_back(DumpObject(g));
        for (const auto& ch : g->children()) visit(ch.get());
    };
    for (GameObject* root : engine.Roots()) visit(root);
    out["objects"] = std::move(objects);
    return out;
}

// An indent of -1 keeps the output on one line. The replace handler matters because the default
// one throws on invalid UTF-8.
std::string ToLine(const Json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine::automation
