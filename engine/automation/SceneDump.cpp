/*
 * Describes live game objects as JSON, with a rectangle for each measured from the top left of the
 * canvas. Facts that depend on ancestors travel down the tree in a Context, each built from the
 * parent's; the whole-scene walk and the single-object dump both build these and hand them to the
 * same writer. Direct rectangle queries ask the object's transform instead, then join the same
 * geometry code. That code collects corner points, sends world-space ones through the main camera,
 * and flips the y axis only at the very end.
 */
#include "engine/automation/SceneDump.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/World.h"

namespace engine::automation {
namespace {

// Snaps to the nearest multiple of `unit`, which must not be 0: 12.3456 with 0.01 becomes 1235 *
// 0.01, about 12.35.
double Round(double v, double unit) {
    return std::round(v / unit) * unit;
}

// Canvas space for UI objects, world space (through the camera) otherwise.
bool InCanvasSpace(const GameObject* g) {
    return g->transform()->isRect || g->GetComponentInParent<Canvas>() != nullptr;
}

// Without a main camera the world coordinates pass through unchanged, so rectangles are then in
// world units.
Vector2 WorldToCanvas(Vector2 w) {
    if (Camera* cam = Camera::main()) {
        Vector3 s = cam->WorldToScreenPoint({w.x, w.y, 0});
        return {s.x, s.y};
    }
    return w;
}

// Starts inside out (minimum +infinity, maximum -infinity), so the first point added sets all four
// sides. y0 and y1 copy x0 and x1, which must therefore stay declared before them.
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

// All four corners are needed because the matrix may rotate. A unit square centred on the origin
// and turned by 45 degrees needs a box about 1.41 wide; two opposite corners alone would give a
// box with no width or no height.
void AddLocalRect(Bounds& b, const Affine2& m, Rect local, bool canvasSpace) {
    for (Vector2 p : {Vector2{local.xMin(), local.yMin()}, Vector2{local.xMin(), local.yMax()},
                      Vector2{local.xMax(), local.yMax()}, Vector2{local.xMax(), local.yMin()}}) {
        Vector2 w = m.Apply(p);
        b.Add(canvasSpace ? w : WorldToCanvas(w));
    }
}

Json ColorJson(Color c) {
    return c.ToHex();
}

std::string SpriteName(const Sprite* s) {
    if (!s) return {};
    if (s->shape == SpriteShape::Icon) return s->icon;
    return s->name;
}

// An object's rectangle from what its ancestors already gave: whether it
// is in canvas space, its local-to-world matrix and its own UI rectangle.
Rect CanvasRectWith(const GameObject* g, bool canvasSpace, const Affine2& m, Rect ownRect) {
    // The first match in this chain decides the shape, so an object with both a sprite and a
    // collider reports the sprite's size.
    const Transform* t = g->transform();
    Bounds b;
    if (t->isRect) {
        AddLocalRect(b, m, ownRect, true);
    } else if (auto* sr = g->GetComponent<SpriteRenderer>()) {
        Vector2 pivot = sr->sprite ? sr->sprite->pivot : Vector2{0.5f, 0.5f};
        // Places the pivot at the local origin: size 2 x 4 with pivot (0.5, 0) spans x -1..1 and y
        // 0..4.
        AddLocalRect(b, m, {-pivot.x * sr->size.x, -pivot.y * sr->size.y, sr->size.x, sr->size.y},
                     canvasSpace);
    } else if (auto* box = g->GetComponent<BoxCollider2D>()) {
        AddLocalRect(b, m,
                     {box->offset.x - box->size.x / 2, box->offset.y - box->size.y / 2, box->size.x,
                      box->size.y},
                     canvasSpace);
    } else if (auto* circle = g->GetComponent<CircleCollider2D>()) {
        float r = circle->radius;
        AddLocalRect(b, m, {circle->offset.x - r, circle->offset.y - r, 2 * r, 2 * r}, canvasSpace);
    } else if (auto* line = g->GetComponent<LineRenderer>(); line && !line->points.empty()) {
        Bounds world;
        for (const Vector3& p : line->points)
            world.Add(line->useWorldSpace ? Vector2{p.x, p.y} : m.Apply({p.x, p.y}));
        // Half the width is added after the points are transformed, so the object's scale moves
        // the points but does not thicken the line.
        float h = line->width / 2;
        for (Vector2 p : {Vector2{world.x0 - h, world.y0 - h}, Vector2{world.x1 + h, world.y1 + h},
                          Vector2{world.x0 - h, world.y1 + h}, Vector2{world.x1 + h, world.y0 - h}})
            b.Add(canvasSpace ? p : WorldToCanvas(p));
    }
    // Nothing with an extent was found, or the line has no points: report a zero-size rectangle at
    // the object's origin, which also keeps the infinities out of the result.
    if (b.empty()) {
        Vector2 p{m.tx, m.ty};
        b.Add(canvasSpace ? p : WorldToCanvas(p));
    }
    // Top-left origin, as scripts and screenshots count.
    return {b.x0, kCanvasHeight - b.y1, b.x1 - b.x0, b.y1 - b.y0};
}

// What the dump of an object needs from its ancestors, worked out once per
// object from its parent's: asking each object for them would walk up the
// tree for every object, and a deep tree would cost its depth cubed.
struct Context {
    std::string path;
    bool active = true;
    bool underCanvas = false;  // the object or an ancestor has a Canvas
    Affine2 world;
    Rect rect{0, 0, 0, 0};  // the object's own UI rectangle (relative to its pivot)
    bool isRect = false;
};

Context ContextOf(const GameObject* g, const Context* parent) {
    // The same rules as Transform::ParentRect, rect and localPosition.
    constexpr Rect kScreen{0, 0, kCanvasWidth, kCanvasHeight};
    const Transform* t = g->transform();
    Context c;
    c.path = parent ? parent->path + "/" + g->name : g->name;
    c.active = (!parent || parent->active) && g->activeSelf();
    c.underCanvas = (parent && parent->underCanvas) || g->GetComponent<Canvas>() != nullptr;
    c.isRect = t->isRect;
    // A root is laid out against the whole screen. Under a parent that is not a UI rectangle the
    // anchors have no area to span, so the size is just sizeDelta.
    const Rect pr = !parent ? kScreen : parent->isRect ? parent->rect : Rect{0, 0, 0, 0};
    Vector3 local = t->isRect ? Vector3{} : t->localPosition();
    if (t->isRect) {
        // The anchors claim a share of the parent and sizeDelta adds to it: parent width 400,
        // anchors 0.25 to 0.75 and sizeDelta 20 give 200 + 20 = 220.
        const Vector2 size{pr.width * (t->anchorMax.x - t->anchorMin.x) + t->sizeDelta.x,
                           pr.height * (t->anchorMax.y - t->anchorMin.y) + t->sizeDelta.y};
        c.rect = Rect{-t->pivot.x * size.x, -t->pivot.y * size.y, size.x, size.y};
        // The reference point lies between the anchors in proportion to the pivot: anchors 0.25 to
        // 0.75 with pivot 0.5 give 0.5. In a 400 wide parent whose rect starts at x -200, that is
        // local x 0 before anchoredPosition is added.
        const Vector2 a{t->anchorMin.x + (t->anchorMax.x - t->anchorMin.x) * t->pivot.x,
                        t->anchorMin.y + (t->anchorMax.y - t->anchorMin.y) * t->pivot.y};
        local = {pr.x + pr.width * a.x + t->anchoredPosition.x,
                 pr.y + pr.height * a.y + t->anchoredPosition.y, t->anchoredZ};
    }
    const Vector3 scale = t->localScale();
    const Affine2 m = Affine2::TRS({local.x, local.y}, t->localRotation(), {scale.x, scale.y});
    // The object's own matrix applies first, then the parent's; swapping the factors would
    // misplace children of rotated or scaled parents.
    c.world = parent ? parent->world * m : m;
    return c;
}

// Declared early because DumpObject calls it ahead of its definition.
Json DumpWith(GameObject* g, const Context& c);

}  // namespace

Rect CanvasRectOf(const GameObject* g) {
    const Transform* t = g->transform();
    return CanvasRectWith(g, InCanvasSpace(g), t->LocalToWorld(), t->rect());
}

// Uses the same top-left origin as CanvasRectOf, so y grows downwards.
Vector2 CenterOf(const GameObject* g) {
    Rect r = CanvasRectOf(g);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// Looks only at the object itself, not its children; no Text component and a blank one both give
// an empty string.
std::string ShownText(const GameObject* g) {
    if (auto* t = g->GetComponent<Text>()) return t->text;
    return {};
}

// `g` must not be null, since the chain needs at least one entry for its root.
Json DumpObject(GameObject* g) {
    // The ancestors' contexts, root first.
    std::vector<const GameObject*> chain;
    for (const GameObject* a = g; a; a = a->parent()) chain.push_back(a);
    Context c = ContextOf(chain.back(), nullptr);
    // The root, last in the chain, is already done, so this runs from the entry before it down to
    // `g` at index 0. Passing &c is fine: the new context is complete before it replaces the old
    // one.
    for (size_t i = chain.size() - 1; i-- > 0;) c = ContextOf(chain[i], &c);
    return DumpWith(g, c);
}

namespace {

// Keys for text, colour, fill, sprite and control state appear only when the object has them, so
// readers must allow for their absence.
Json DumpWith(GameObject* g, const Context& c) {
    Json o;
    o["path"] = c.path;
    o["name"] = g->name;
    o["active"] = c.active;
    o["tag"] = g->tag;
    Rect r = CanvasRectWith(g, c.isRect || c.underCanvas, c.world, c.rect);
    o["rect"] = Json::array(
        {Round(r.x, 0.01), Round(r.y, 0.01), Round(r.width, 0.01), Round(r.height, 0.01)});
    if (auto* text = g->GetComponent<Text>()) o["text"] = text->text;
    if (auto* graphic = g->GetComponent<Graphic>()) {
        o["color"] = ColorJson(graphic->color);
        Color drawn = graphic->DrawColor();
        // Written only when the colour actually drawn differs from the component's own.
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

}  // namespace

// Inactive objects are listed too, with "active" false.
Json DumpScene(Engine& engine) {
    Json out;
    out["scene"] = engine.activeScene().name;
    out["frame"] = engine.time().frameCount;
    out["time"] = Round(engine.time().time, 1e-6);
    out["timeScale"] = Round(engine.time().timeScale, 1e-6);
    Json objects = Json::array();
    // Depth first, in sibling order, without recursion: each entry holds the
    // object and its parent's context (kept in `contexts` until its subtree
    // is done).
    struct Entry {
        GameObject* object;
        size_t parent;  // index in `contexts`, or npos for a root
    };
    constexpr size_t kNone = static_cast<size_t>(-1);
    std::vector<Context> contexts;
    std::vector<Entry> stack;
    const std::vector<GameObject*> roots = engine.Roots();
    // Pushed in reverse so that the first root is popped first; the children below follow the same
    // rule.
    for (size_t i = roots.size(); i-- > 0;) stack.push_back({roots[i], kNone});
    while (!stack.empty()) {
        const Entry e = stack.back();
        stack.pop_back();
        // Skipping here drops the whole subtree, because its children are never pushed.
        if (e.object->IsDestroyPending()) continue;
        // Contexts past the parent belong to finished subtrees.
        contexts.resize(e.parent == kNone ? 0 : e.parent + 1);
        Context c = ContextOf(e.object, e.parent == kNone ? nullptr : &contexts[e.parent]);
        objects.push_back(DumpWith(e.object, c));
        // Must come after both uses above: growing the vector may move its elements and leave the
        // parent pointer dangling. For the same reason entries hold an index. With root A and
        // children B and C, the list is [A, B] after B, and C cuts it back to [A] first.
        contexts.push_back(std::move(c));
        const size_t self = contexts.size() - 1;
        const auto& children = e.object->children();
        for (size_t i = children.size(); i-- > 0;) stack.push_back({children[i].get(), self});
    }
    out["objects"] = std::move(objects);
    return out;
}

// An indent of -1 keeps everything on one line, and line breaks inside strings are escaped.
// Non-ASCII text stays as UTF-8, and invalid bytes become the replacement character instead of
// throwing.
std::string ToLine(const Json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine::automation
