#pragma once

#include "activities/dressup/DressupItems.h"

class ActivityScene;

namespace dressup {

struct State;

// The girl standing full length and every layer she wears, children of the scene. Built
// once from the shared item indices; an applied item moves its layer into place with the
// item's picture, and an outfit part sends the other outfit away or brings it back.
class FullLengthGirl {
public:
    FullLengthGirl(ActivityScene& scene, State& state) : m_scene(scene), m_state(state) {}

    // Every layer from the current indices, girl 1..4.
    void build(int girl);
    // Item n (1..5) of the category on the girl. A top or a bottom sends the dress away and
    // brings the other part back with the picture it has; a dress sends both away.
    void wear(Category category, int n);

private:
    void place(Category category, engine::Vec2 at) const;

    ActivityScene& m_scene;
    State& m_state;
};

} // namespace dressup
