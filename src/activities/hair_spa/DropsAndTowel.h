#pragma once

#include "activities/hair_spa/SpaTool.h"
#include "activities/shell/LoopSound.h"
#include "activities/shell/ToolGroup.h"

class ToolShelf;
class ToolStripScene;

namespace engine {
class Node;
} // namespace engine

namespace hair_spa {

struct State;

// The water drops the hot water bowl leaves on the hair, and the towel that wipes them:
// when the last visible drop is wiped the stage ends in a burst. Put back, the towel
// leaves the hair light.
class DropsAndTowel final : public ToolGroup {
public:
    DropsAndTowel(ToolStripScene& scene, State& state);
    DropsAndTowel(const DropsAndTowel&) = delete;
    DropsAndTowel& operator=(const DropsAndTowel&) = delete;

    void addTo(ToolShelf& shelf) override;

    // Drops 0 to 29 show, wipeable, and start animating after 1 to 4 whole seconds each
    // (a new random delay each); the count starts at 30. Starting again restarts them all.
    void start();
    // Drops 1 to 30 hidden; every drop stops animating and can no longer be wiped.
    void hide();
    // The drop's 30-frame animation, repeated for ever.
    void animate(engine::Node* drop) const;

private:
    class Towel : public SpaTool {
    public:
        Towel(ToolStripScene& scene, State& state);

    protected:
        void act(const engine::Vec2& p) override;
        void onRelease() override;

    private:
        LoopSound m_rub{"hair rub.mp3"};
    };

    State& m_state;
    Towel m_towel;
};

} // namespace hair_spa
