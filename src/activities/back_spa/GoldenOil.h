#pragma once

#include "activities/back_spa/BackSpaState.h"
#include "activities/shell/CarriedTool.h"
#include "activities/shell/HoldLine.h"
#include "activities/shell/ToolGroup.h"

class ToolShelf;
class ToolStripScene;

namespace back_spa {

// Golden oil: the bottle poured over the girl. While it touches her the oil stream flows
// beside the finger; from the line y = 550 up the bottle tilts and, once per drag, says
// its lines. Nothing completes.
class GoldenOil final : public ToolGroup {
public:
    GoldenOil(ToolStripScene& scene, State& state);
    void addTo(ToolShelf& shelf) override;

private:
    class Bottle : public CarriedTool {
    public:
        explicit Bottle(GoldenOil& oil);
        Lift lift(const engine::Vec2& p) override;
        void drag(const engine::Vec2& p) override;
        void release() override;

    private:
        GoldenOil& m_oil;
        HoldLine m_drop{"golden liquid drop.mp3"};
        HoldLine m_ticklish{"i am feeling ticklish.mp3"};
    };

    ToolStripScene& m_scene;
    State& m_state;
    Bottle m_bottle;
};

} // namespace back_spa
