#pragma once

#include "activities/hair_spa/SpaTool.h"
#include "activities/shell/HoldLine.h"
#include "activities/shell/LoopSound.h"
#include "activities/shell/ToolGroup.h"

class ToolShelf;
class ToolStripScene;

namespace hair_spa {

class DropsAndTowel;
struct State;

// The ice and the hot water bowl. The ice freezes the hair by 5 a move until the icy
// layer is full; the steaming bowl melts it again by 5 a move, and the melt ends in a
// burst only if the ice was put on since the last page change. Letting go of the bowl
// starts the water drops.
class IceAndSteam final : public ToolGroup {
public:
    IceAndSteam(ToolStripScene& scene, State& state, DropsAndTowel& drops);
    IceAndSteam(const IceAndSteam&) = delete;
    IceAndSteam& operator=(const IceAndSteam&) = delete;

    void addTo(ToolShelf& shelf) override;

private:
    class Ice : public SpaTool {
    public:
        Ice(ToolStripScene& scene, State& state);

    protected:
        void act(const engine::Vec2& p) override;
        void onRelease() override;

    private:
        LoopSound m_freeze{"hair freezer.mp3"};
        HoldLine m_fullLine{"feeling bit cold but its good.mp3"};
    };

    class Bowl : public SpaTool {
    public:
        Bowl(ToolStripScene& scene, State& state, DropsAndTowel& drops);

    protected:
        void onLift(const engine::Vec2& p) override;
        void act(const engine::Vec2& p) override;
        void onRelease() override;

    private:
        DropsAndTowel& m_drops;
        bool m_steaming = false;
    };

    Ice m_ice;
    Bowl m_bowl;
};

} // namespace hair_spa
