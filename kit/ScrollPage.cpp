/*
 * Records one content position per page and then moves between pages in two ways: a released touch
 * starts a glide that Update carries out, while the arrow methods place panelGr directly. A drag
 * event stops a running glide, and DragEnd picks the nearest recorded position as the new target.
 * Both ways share myIndex, which selects the lit indicator. Start has to run first, because with
 * no recorded positions DragEnd and the arrow methods do nothing.
 */
#include "kit/ScrollPage.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace tovani {

using namespace engine;

namespace {
constexpr float kNearPage = 2;    // units: closer than this counts as on the page
constexpr float kGlideRate = 10;  // per second
constexpr float kArrived = 0.001f;
}  // namespace

void ScrollPage::Start() {
    scroll_ = GetComponent<ScrollRect>();
    if (scroll_) {
        // Inertia would keep moving the content after release and compete with the glide.
        scroll_->inertia = false;
        // The listener holds a Ref instead of a bare pointer, so it can tell when the component is
        // gone.
        Ref<ScrollPage> self = this;
        scroll_->onDragEvent.AddListener([self] {
            if (self) self->OnDrag();
        });
    }
    _positions.clear();
    if (ScreensContainer) {
        if (Screens >= 2 && scroll_) {
            // The view is moved to each page in turn just to read the position that results: three
            // pages use 0, 0.5 and 1.
            for (int i = 0; i < Screens; ++i) {
                scroll_->SetHorizontalNormalizedPosition(static_cast<float>(i) / (Screens - 1));
                _positions.push_back(ScreensContainer->transform()->localPosition());
            }
            // StartingScreen counts from 1, so 2 of 3 pages gives 1 / 2 = 0.5.
            scroll_->SetHorizontalNormalizedPosition(static_cast<float>(StartingScreen - 1) /
                                                     (Screens - 1));
        } else {
            _positions.push_back(ScreensContainer->transform()->localPosition());
        }
    }
    for (auto& img : ImageCircles)
        if (img) img->sprite = textureNotAble;
    if (!ImageCircles.empty() && ImageCircles[0]) ImageCircles[0]->sprite = textureAble;
    myIndex = 0;
}

void ScrollPage::Update() {
    if (scrollAble && _lerp && ScreensContainer) {
        Transform* t = ScreensContainer->transform();
        // Each frame covers a share of the distance left: at 0.02 s the share is 0.2, so the glide
        // slows as it nears its target.
        t->SetLocalPosition(Vector3::Lerp(t->localPosition(), _lerp_target,
                                          Time::unscaledDeltaTime() * kGlideRate));
        RefreshIndicators();
        // Shrinking steps may never land exactly on the target, so coming within kArrived ends the
        // glide.
        if (Vector3::Distance(t->localPosition(), _lerp_target) < kArrived) {
            _lerp = false;
            RefreshIndicators();
        }
    }
    if (Input::touchCount() > 0) {
        Touch touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Moved) scrollAble = true;
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) DragEnd();
    }
}

void ScrollPage::DragEnd() {
    if (!scroll_ || !scroll_->horizontal || _positions.empty() || !ScreensContainer) return;
    _lerp = true;
    Vector3 here = ScreensContainer->transform()->localPosition();
    // A negative best means no page has been measured yet; on a tie the earlier page stays chosen.
    float best = -1;
    for (const Vector3& p : _positions) {
        float d = Vector3::Distance(here, p);
        if (best < 0 || d < best) {
            best = d;
            _lerp_target = p;
        }
    }
    // An arrow step clears scrollAble, which holds back the glide; a release more than kNearPage
    // from every page allows it again.
    if (best > kNearPage) scrollAble = true;
}

void ScrollPage::OnDrag() {
    _lerp = false;
}

void ScrollPage::RefreshIndicators() {
    if (!ScreensContainer) return;
    float x = ScreensContainer->transform()->localPosition().x;
    for (size_t i = 0; i < _positions.size(); ++i) {
        if (std::abs(_positions[i].x - x) < kNearPage) {
            myIndex = static_cast<int>(i);
            ShowIndicator(myIndex);
            return;
        }
    }
    // Between pages no index fits, and the indicators keep showing the last page reached.
    myIndex = -1;
}

void ScrollPage::ShowIndicator(int index) {
    for (size_t i = 0; i < ImageCircles.size(); ++i)
        if (ImageCircles[i])
            ImageCircles[i]->sprite = static_cast<int>(i) == index ? textureAble : textureNotAble;
}

void ScrollPage::MoveLeft() {
    if (myIndex < Screens - 1 && myIndex + 1 < static_cast<int>(_positions.size())) {
        scrollAble = false;
        myIndex += 1;
        // Only x comes from the page: y is set to 0 and z is kept.
        if (panelGr) {
            Vector3 p = panelGr->transform()->localPosition();
            panelGr->transform()->SetLocalPosition(
                {_positions[static_cast<size_t>(myIndex)].x, 0, p.z});
        }
        ShowIndicator(myIndex);
    }
}

void ScrollPage::MoveRight() {
    if (myIndex > 0 && myIndex - 1 < static_cast<int>(_positions.size())) {
        scrollAble = false;
        myIndex -= 1;
        if (panelGr) {
            Vector3 p = panelGr->transform()->localPosition();
            panelGr->transform()->SetLocalPosition(
                {_positions[static_cast<size_t>(myIndex)].x, 0, p.z});
        }
        ShowIndicator(myIndex);
    }
}

}  // namespace tovani
