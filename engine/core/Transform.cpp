/*
 * Computes where a game object sits in the world from its own local values and those of its
 * ancestors, for plain objects and for UI rectangles. World reads walk the owner's parent chain on
 * the spot and nothing is cached, so a change to a parent shows in the next read. World setters go
 * the other way: they undo the parent's contribution and write local fields. A UI object's local
 * position is itself derived from its anchors and the parent's rectangle, so resizing the parent
 * can move it while its own fields stay the same. The matrices carry x and y; z is a plain sum.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// The area in which a UI object without a parent is laid out: centre anchors on such an object
// refer to (540, 960).
constexpr Rect kScreenRect{0, 0, 1080, 1920};
}

Affine2 Affine2::operator*(const Affine2& o) const {
    Affine2 r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    // The translation of o passes through this matrix's rotation and scale before its own is
    // added: scale 2 with shift 5, applied after a shift of 3, gives 2 * 3 + 5 = 11.
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

Affine2 Affine2::Inverse() const {
    float det = a * d - b * c;
    Affine2 r;
    if (std::abs(det) < 1e-12f) {
        // A zero scale collapses everything onto the origin; map back to it.
        r.a = r.b = r.c = r.d = 0;
        r.tx = -tx;
        r.ty = -ty;
        return r;
    }
    float inv = 1.f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Uses the inverted a to d, so those must be set first. Scale 2 with tx 10 has det 4, hence
    // r.a = 0.5 and r.tx = -5, which takes 10 back to 0.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

// Scale acts first, then rotation, then translation: with s = (2, 1) and 90 degrees, the point (1,
// 0) goes to (2, 0) and then to (0, 2) before t is added.
Affine2 Affine2::TRS(Vector2 t, float rotationDeg, Vector2 s) {
    float rad = rotationDeg * Mathf::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    Affine2 m;
    m.a = cs * s.x;
    m.b = sn * s.x;
    m.c = -sn * s.y;
    m.d = cs * s.y;
    m.tx = t.x;
    m.ty = t.y;
    return m;
}

Transform* Transform::parent() const {
    return owner_->parent_ ? &owner_->parent_->transform_ : nullptr;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    SetParent(p ? p->owner_ : nullptr, worldPositionStays);
}

void Transform::SetParent(GameObject* p, bool worldPositionStays) {
    if (p == owner_->parent_) return;
    // The world values must be read before the tree changes, because they are computed through the
    // old parent.
    Vector3 worldPos = position();
    float worldRot = rotation();
    Vector3 worldScale = lossyScale();
    owner_->SetParentInternal(p);
    if (worldPositionStays) {
        Vector3 parentScale = parent() ? parent()->lossyScale() : Vector3::one();
        // A parent axis with zero scale cannot be divided out, so the world scale is kept as the
        // local one there.
        auto safeDiv = [](float v, float by) { return by == 0 ? v : v / by; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        SetRotation(worldRot);
        SetPosition(worldPos);
    }
}

int Transform::childCount() const {
    return owner_->childCount();
}

Transform* Transform::GetChild(int index) const {
    GameObject* c = owner_->GetChild(index);
    return c ? c->transform() : nullptr;
}

Transform* Transform::Find(const std::string& path) const {
    GameObject* c = owner_->FindChild(path);
    return c ? c->transform() : nullptr;
}

// Linear search through the parent's children, or the scene's root objects when there is no
// parent. An object in neither list reports 0, the same as a first sibling.
int Transform::GetSiblingIndex() const {
    const auto* list = owner_->parent_
                           ? &owner_->parent_->children_
                           : (owner_->scene_ ? &owner_->scene_->rootObjects() : nullptr);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == owner_) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    // Passing the current parent again changes just the order. The index is not checked here, so
    // the -1 from SetAsLastSibling arrives as it is.
    owner_->SetParentInternal(owner_->parent_, index);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}
void Transform::SetAsLastSibling() {
    SetSiblingIndex(-1);
}

// The walk starts at the owner itself, so a transform counts as a child of itself; null gives
// false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const GameObject* g = owner_; g; g = g->parent_)
        if (&g->transform_ == other) return true;
    return false;
}

Transform* Transform::root() const {
    GameObject* g = owner_;
    while (g->parent_) g = g->parent_;
    return &g->transform_;
}

Rect Transform::ParentRect() const {
    GameObject* p = owner_->parent_;
    if (!p) return kScreenRect;
    // Under a parent that is not a rectangle, anchors contribute nothing and the size comes from
    // sizeDelta alone.
    if (!p->transform_.isRect) return Rect{0, 0, 0, 0};
    return p->transform_.rect();
}

// The point anchoredPosition is measured from, in the parent's local space. The pivot picks the
// spot between the two anchors: anchors 0 and 1 with pivot 0.5 give the middle of the parent.
Vector2 Transform::AnchorReference() const {
    Rect pr = ParentRect();
    Vector2 a{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
              anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Rect Transform::rect() const {
    if (!isRect) return Rect{0, 0, 0, 0};
    Rect pr = ParentRect();
    // sizeDelta is added to the span between the anchors: a 1080 wide parent, anchors 0 to 1 and a
    // sizeDelta of -32 give 1048.
    Vector2 s{pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
              pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return Rect{-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector3 Transform::localPosition() const {
    if (!isRect) return localPosition_;
    Vector2 p = AnchorReference() + anchoredPosition;
    return {p.x, p.y, anchoredZ};
}

void Transform::SetLocalPosition(Vector3 p) {
    if (!isRect) {
        localPosition_ = p;
        return;
    }
    anchoredPosition = Vector2{p.x, p.y} - AnchorReference();
    anchoredZ = p.z;
}

Affine2 Transform::LocalMatrix() const {
    Vector3 lp = localPosition();
    return Affine2::TRS({lp.x, lp.y}, rotationZ_, {localScale_.x, localScale_.y});
}

Affine2 Transform::LocalToWorld() const {
    Affine2 m = LocalMatrix();
    // Each ancestor is multiplied on the left, so the object's own matrix acts first and the
    // root's last.
    for (GameObject* p = owner_->parent_; p; p = p->parent_) m = p->transform_.LocalMatrix() * m;
    return m;
}

Vector3 Transform::position() const {
    Affine2 m = LocalToWorld();
    float z = 0;
    for (const GameObject* g = owner_; g; g = g->parent_) z += g->transform_.localPosition().z;
    return {m.tx, m.ty, z};
}

void Transform::SetPosition(Vector3 p) {
    Vector2 local{p.x, p.y};
    float z = p.z;
    if (GameObject* par = owner_->parent_) {
        // Brings the world point into the parent's space; z skips the matrix and just loses the
        // parent's summed z, mirroring position().
        local = par->transform_.LocalToWorld().Inverse().Apply(local);
        z -= par->transform_.position().z;
    }
    SetLocalPosition({local.x, local.y, z});
}

float Transform::rotation() const {
    float r = 0;
    for (const GameObject* g = owner_; g; g = g->parent_) r += g->transform_.rotationZ_;
    return r;
}

void Transform::SetRotation(float degrees) {
    float parentRot = owner_->parent_ ? owner_->parent_->transform_.rotation() : 0;
    rotationZ_ = degrees - parentRot;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (GameObject* p = owner_->parent_; p; p = p->parent_) {
        s.x *= p->transform_.localScale_.x;
        s.y *= p->transform_.localScale_.y;
        s.z *= p->transform_.localScale_.z;
    }
    return s;
}

// Moves the pivot along a circle and turns the object by the same angle: from (3, 0) around the
// origin, 90 degrees leads to (0, 3).
void Transform::RotateAround(Vector3 point, float degrees) {
    Vector3 pos = position();
    float rad = degrees * Mathf::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    float dx = pos.x - point.x, dy = pos.y - point.y;
    SetPosition({point.x + dx * cs - dy * sn, point.y + dx * sn + dy * cs, pos.z});
    rotationZ_ += degrees;
}

Vector2 Transform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 Transform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void Transform::SetOffsetMin(Vector2 v) {
    Vector2 off = v - offsetMin();
    // Size and position change together so that the upper-right corner stays put; SetOffsetMax
    // does the same for the lower-left one.
    sizeDelta -= off;
    anchoredPosition += Vector2{off.x * (1 - pivot.x), off.y * (1 - pivot.y)};
}

void Transform::SetOffsetMax(Vector2 v) {
    Vector2 off = v - offsetMax();
    sizeDelta += off;
    anchoredPosition += Vector2{off.x * pivot.x, off.y * pivot.y};
}

void Transform::SetSizeWithCurrentAnchors(bool horizontal, float s) {
    Rect pr = ParentRect();
    if (horizontal)
        sizeDelta.x = s - pr.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = s - pr.height * (anchorMax.y - anchorMin.y);
}

void Transform::Stretch(float left, float bottom, float right, float top) {
    isRect = true;
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // Insets 20 left and 0 right in a 100 wide parent give a sizeDelta of -20 and a shift of 10,
    // so the rectangle runs from -30 to 50 about the parent's centre.
    sizeDelta = {-(left + right), -(bottom + top)};
    anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
}

void Transform::Anchor(Vector2 anchorAndPivot, Vector2 pos, Vector2 s) {
    isRect = true;
    anchorMin = anchorMax = pivot = anchorAndPivot;
    anchoredPosition = pos;
    sizeDelta = s;
}

void Transform::GetWorldCorners(Vector2 out[4]) const {
    Rect r = rect();
    Affine2 m = LocalToWorld();
    out[0] = m.Apply({r.xMin(), r.yMin()});
    out[1] = m.Apply({r.xMin(), r.yMax()});
    out[2] = m.Apply({r.xMax(), r.yMax()});
    out[3] = m.Apply({r.xMax(), r.yMin()});
}

Rect Transform::WorldRect() const {
    Vector2 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
