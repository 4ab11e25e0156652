#pragma once

#include "activities/makeup/MakeupItems.h"

class ActivityScene;

namespace makeup {

struct State;

// The girl's head and shoulders and the layers of the made-up face, children of the
// scene. Built once from the shared item indices; an applied item moves its layer into
// place with the item's picture, so layers are never hidden.
class MadeUpFace {
public:
    MadeUpFace(ActivityScene& scene, State& state) : m_scene(scene), m_state(state) {}

    // Every layer from the current indices, girl 1..4 (no body for another number).
    void build(int girl);
    // Item n (1..5) of the family on the face; hair sends the towel away for good.
    void wear(Family family, int n);

private:
    void buildLayer(const FaceLayerDef& row, int girl);

    ActivityScene& m_scene;
    State& m_state;
};

} // namespace makeup
