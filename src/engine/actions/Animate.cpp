#include "engine/actions/Animate.h"

#include "engine/actions/Animation.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Progress is a float quotient; at a frame boundary it may land a hair short of it.
constexpr float kBoundarySlack = 1e-4f;
} // namespace

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        return nullptr;
    }
    auto* action = new Animate(animation);
    action->autorelease();
    return action;
}

Animate::Animate(Animation* animation)
    : ActionInterval(animation->getDuration()), m_animation(animation) {}

Animate* Animate::clone() const {
    return create(m_animation.get());
}

Animate* Animate::reverse() const {
    return create(m_animation->reversed());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_shown = -1;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    const auto& frames = m_animation->getFrames();
    if (!sprite || frames.empty()) {
        return;
    }
    const int count = static_cast<int>(frames.size());
    // Frame k covers [k, k + 1) delays; t = 1 shows the last frame, not one past it.
    const int index = std::clamp(
        static_cast<int>(std::floor(t * static_cast<float>(count) + kBoundarySlack)), 0, count - 1);
    if (index == m_shown) {
        return;
    }
    m_shown = index;
    Texture2D* texture = frames[static_cast<std::size_t>(index)].get();
    sprite->setDisplayFrame(texture, Rect(0.f, 0.f, static_cast<float>(texture->width()),
                                          static_cast<float>(texture->height())));
}

} // namespace engine
