// ScrollPage: a horizontally paged scroll view. After a drag the content
// glides to the nearest page; arrow buttons step a page at a time; one
// indicator image per page shows the current one. Pages are recorded at
// scene start from the view's normalised positions. A single page is one
// fixed position (no division by zero), and the glide runs on real time,
// like the menus it sits in.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"

namespace tovani {

class ScrollPage : public engine::Component {
  public:
    engine::Ref<engine::GameObject> ScreensContainer;
    int Screens = 1;
    int StartingScreen = 1;  // 1-based
    std::vector<engine::Ref<engine::Image>> ImageCircles;
    engine::SpritePtr textureAble;     // current page's indicator
    engine::SpritePtr textureNotAble;  // the others
    engine::Ref<engine::GameObject> panelGr;

    std::vector<engine::Vector3> _positions;
    bool _lerp = false;
    engine::Vector3 _lerp_target;
    bool scrollAble = true;
    int myIndex = 0;

    void MoveLeft();   // next page
    void MoveRight();  // previous page
    void OnDrag();
    void DragEnd();

    void Start() override;
    void Update() override;

  private:
    void RefreshIndicators();
    void ShowIndicator(int index);
    engine::Ref<engine::ScrollRect> scroll_;
};

}  // namespace tovani
