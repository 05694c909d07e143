// Components that, at scene start, put the renderer of their object on a
// fixed sorting layer and order, so world pictures stack as designed:
// VideoMSLayerFix ("Video", 10), BackgroundLayerFix
// ("MSBackgroundLayerName", 20), VideoLayer ("LayerName", 30).
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace tovani {

class SortingLayerFix : public engine::Component {
  public:
    void Start() override;

  protected:
    SortingLayerFix(std::string layer, int order) : layer_(std::move(layer)), order_(order) {}

  private:
    std::string layer_;
    int order_;
};

class VideoMSLayerFix : public SortingLayerFix {
  public:
    VideoMSLayerFix() : SortingLayerFix("Video", 10) {}
};

class BackgroundLayerFix : public SortingLayerFix {
  public:
    BackgroundLayerFix() : SortingLayerFix("MSBackgroundLayerName", 20) {}
};

class VideoLayer : public SortingLayerFix {
  public:
    VideoLayer() : SortingLayerFix("LayerName", 30) {}
};

}  // namespace tovani
