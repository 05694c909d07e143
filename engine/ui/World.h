// World space: the orthographic camera, sprite renderers with sorting layers,
// and touch areas (2D colliders) that world objects are tapped through.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Camera : public Component {
  public:
    float orthographicSize = 5;  // half the view height in world units
    Color backgroundColor = Color(0.1f, 0.1f, 0.12f, 1);
    bool clearWithBackground = true;
    static Camera* main();
    float aspect() const;  // width / height of the canvas
    // Canvas point (y up) ↔ world point.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    float UnitsToCanvas() const;  // canvas units per world unit
};

class SortingLayers {
  public:
    // Index of a layer by name; unknown names are added after the others.
    static int IndexOf(const std::string& name);
    static void Define(const std::vector<std::string>& namesInOrder);
};

class SpriteRenderer : public Component {
  public:
    SpritePtr sprite;
    Color color = Color::white();
    Vector2 size{1, 1};  // world units
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool flipX = false, flipY = false;
};

// A line through world points (drawn with the given width).
class LineRenderer : public Component {
  public:
    std::vector<Vector3> points;
    float width = 0.1f;
    Color color = Color::white();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool useWorldSpace = true;
};

class Collider2D : public Component {
  public:
    Vector2 offset{0, 0};
    bool isTrigger = false;
    virtual bool OverlapPoint(Vector2 world) const = 0;
};

class BoxCollider2D : public Collider2D {
  public:
    Vector2 size{1, 1};
    bool OverlapPoint(Vector2 world) const override;
};

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;
    bool OverlapPoint(Vector2 world) const override;
};

class Physics2D {
  public:
    // Topmost collider at a world point (by sorting of its renderer, then
    // newest first), among layers in layerMask (bit per layer).
    static Collider2D* OverlapPoint(Vector2 world, int layerMask = ~0);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 world, int layerMask = ~0);
};

}  // namespace engine
