#pragma once

#include "activities/makeover/MakeoverTool.h"
#include "activities/shell/LoopSound.h"
#include "activities/shell/ToolGroup.h"

#include <functional>

namespace engine {
class Node;
}

namespace makeover {

// Page 4, after the steam: 29 water drops appear on the face, each starting its
// animation after 1 to 4 s, and the towel wipes them; wiping them all completes the step
// once per steaming. Taking the towel up takes the slices off the eyes (the scene's hook).
class DropsAndTowel final : public ToolGroup {
public:
    // `towelTaken` runs when the towel is picked up.
    DropsAndTowel(ToolStripScene& scene, State& state, std::function<void()> towelTaken);

    void addTo(ToolShelf& shelf) override;

    // The hidden drops on the face.
    void build();
    // All 29 drops shown, each animated after its own random delay.
    void startWaterDrops();
    void hideWaterDrops();
    // The drop's 30-frame animation, repeated forever; the state keeps the last made.
    void WaterDropAnimation(engine::Node* drop);

private:
    class TowelTool final : public MakeoverTool {
    public:
        TowelTool(DropsAndTowel& group, ToolStripScene& scene, State& state);
        Lift lift(const engine::Vec2& p) override;
        void drag(const engine::Vec2& p) override;
        void release() override;

    private:
        DropsAndTowel& m_group;
        LoopSound m_rub{"towel rub.mp3"};
    };

    ToolStripScene& m_scene;
    State& m_state;
    std::function<void()> m_towelTaken;
    TowelTool m_towel;
};

} // namespace makeover
