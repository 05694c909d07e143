// Position, rotation about the view axis and scale of a GameObject, plus the
// rectangle fields of UI objects (anchors, pivot, size). A UI object's local
// position is derived from its anchors and anchored position inside the
// parent's rectangle, as the UI engine the games were designed for does.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// A 2D affine transform: p' = M * p + t.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;  // [a c; b d]
    float tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const;  // this after o
    Affine2 Inverse() const;
    static Affine2 TRS(Vector2 t, float rotationDeg, Vector2 s);
};

class Transform {
  public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }

    // Hierarchy (delegates to the owner's tree).
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(const std::string& relativePath) const;  // "a/b" among descendants
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    Transform* root() const;

    // Local values.
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    float localRotation() const { return rotationZ_; }  // degrees, counter-clockwise
    void SetLocalRotation(float degrees) { rotationZ_ = degrees; }

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    float rotation() const;  // world rotation in degrees
    void SetRotation(float degrees);
    Vector3 lossyScale() const;
    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(float degrees) { rotationZ_ += degrees; }
    // Rotate about a world point on the view axis.
    void RotateAround(Vector3 point, float degrees);

    Affine2 LocalMatrix() const;
    Affine2 LocalToWorld() const;
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const {
        return LocalToWorld().Inverse().Apply(world);
    }

    // UI rectangle (a "RectTransform" when isRect is set).
    bool isRect = false;
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    float anchoredZ = 0;

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Offsets of the lower-left and upper-right corners from the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    // Stretch to fill the parent, with insets (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Anchored at one point of the parent, e.g. (0.5, 1) = top centre.
    void Anchor(Vector2 anchorAndPivot, Vector2 position, Vector2 size);
    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector2 out[4]) const;
    // Axis-aligned bounds of the world corners.
    Rect WorldRect() const;

  private:
    friend class GameObject;
    friend class Engine;
    Rect ParentRect() const;
    Vector2 AnchorReference() const;

    GameObject* owner_;
    Vector3 localPosition_{0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    float rotationZ_ = 0;
};

}  // namespace engine
