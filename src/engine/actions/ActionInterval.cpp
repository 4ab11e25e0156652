#include "engine/actions/ActionInterval.h"

namespace engine {

namespace {
// Frame times summed in float drift by a few ulps; an action of 0.5 s must still end on
// the 30th frame of 1/60 s, not the 31st.
constexpr float kEndSlack = 1e-5f;
} // namespace

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.f;
    m_done = false;
}

float ActionInterval::step(float dt) {
    if (m_done) {
        return dt;
    }
    const float remaining = m_duration - m_elapsed;
    if (dt >= remaining - kEndSlack) {
        m_elapsed = m_duration;
        m_done = true;
        update(1.f);
        const float rest = dt - remaining;
        return rest > 0.f ? rest : 0.f;
    }
    m_elapsed += dt;
    update(m_duration > 0.f ? m_elapsed / m_duration : 1.f);
    return 0.f;
}

} // namespace engine
