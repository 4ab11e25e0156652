#pragma once

#include "activities/back_spa/BackSpaState.h"
#include "activities/shell/CarriedTool.h"
#include "activities/shell/HoldLine.h"
#include "activities/shell/LoopSound.h"
#include "activities/shell/ToolGroup.h"

class ToolShelf;
class ToolStripScene;

namespace back_spa {

// Cream and towel: the brush spreads cream over the back (5 more opacity a move inside
// its area), the towel wipes it 5 a move inside the wiping area, and each time the cream
// is wiped off completely it fires the completion burst. A tap on the cream bottle makes
// the brush hop.
class CreamAndTowel final : public ToolGroup {
public:
    CreamAndTowel(ToolStripScene& scene, State& state);
    void addTo(ToolShelf& shelf) override;
    // A touch began at p on page 2: on the cream bottle it makes the brush hop. The touch
    // may still take a tool or page the strip.
    void touchBottle(const engine::Vec2& p) const;

private:
    class Brush : public CarriedTool {
    public:
        explicit Brush(CreamAndTowel& cream);
        Lift lift(const engine::Vec2& p) override;
        void drag(const engine::Vec2& p) override;
        void release() override;
        // Three hops on the spot, from its home whatever an earlier hop left.
        void hop() const;

    private:
        CreamAndTowel& m_cream;
        HoldLine m_voice{"aha feeling good.mp3"};
        LoopSound m_brushing{"brush.mp3"};
    };

    class Towel : public CarriedTool {
    public:
        explicit Towel(CreamAndTowel& cream);
        Lift lift(const engine::Vec2& p) override;
        void drag(const engine::Vec2& p) override;
        void release() override;

    private:
        CreamAndTowel& m_cream;
        LoopSound m_rub{"towel rub.mp3"};
    };

    ToolStripScene& m_scene;
    State& m_state;
    Brush m_brush;
    Towel m_towel;
};

} // namespace back_spa
