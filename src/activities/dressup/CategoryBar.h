#pragma once

#include "toolkit/QelButtonImage.h"

class ActivityScene;

namespace dressup {

struct State;

// The bar of eleven category buttons along the bottom, in a paged scroll (QelScroll) that
// slides in from the left. It starts a window width to the left, so it never shows at
// x 0 before its slide, and deaf until the scene takes touches.
class CategoryBar {
public:
    CategoryBar(ActivityScene& scene, State& state) : m_scene(scene), m_state(state) {}

    // The buttons (tags 1 to 11, each calling `onTap` with itself) in their scroll, a child
    // of the scene.
    void build(const QelButtonImage::Selector& onTap);
    // From a window width to the left to (0, 0) in kScrollBackSeconds, at constant speed.
    void slideIn();
    // Buttons and scrolling on or off, for the scene's touch locks.
    void setTouchable(bool touchable);

private:
    ActivityScene& m_scene;
    State& m_state;
};

} // namespace dressup
