#pragma once

#include "activities/back_spa/BackSpaState.h"
#include "activities/shell/CarriedTool.h"
#include "activities/shell/LoopSound.h"
#include "activities/shell/ToolGroup.h"

class ToolShelf;
class ToolStripScene;

namespace back_spa {

// Soap and steam: the soap scrubs foam onto the back (5 more opacity a move inside the
// scrub area), the steamer lowers it 5 a move wherever it touches the girl, and when the
// foam is all but gone it is cleared with a line and the completion burst. Steaming does
// nothing until the soap has scrubbed again. Both tools keep their held pictures on the
// strip after their first use.
class FoamAndSteam final : public ToolGroup {
public:
    FoamAndSteam(ToolStripScene& scene, State& state);
    void addTo(ToolShelf& shelf) override;
    // The soap to its place on the strip, which is given in window points.
    void placeSoap() const;

private:
    class Soap : public CarriedTool {
    public:
        explicit Soap(FoamAndSteam& foam);
        Lift lift(const engine::Vec2& p) override;
        void drag(const engine::Vec2& p) override;
        void release() override;

    private:
        FoamAndSteam& m_foam;
        LoopSound m_scrub{"scruber.mp3"};
    };

    class Steamer : public CarriedTool {
    public:
        explicit Steamer(FoamAndSteam& foam);
        Lift lift(const engine::Vec2& p) override;
        void drag(const engine::Vec2& p) override;
        void release() override;

    private:
        FoamAndSteam& m_foam;
        LoopSound m_steam{"golden liquid remover.mp3"};
    };

    ToolStripScene& m_scene;
    State& m_state;
    Soap m_soap;
    Steamer m_steamer;
};

} // namespace back_spa
