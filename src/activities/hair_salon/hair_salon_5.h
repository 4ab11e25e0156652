#pragma once

#include "activities/hair_salon/ColourPage.h"
#include "activities/hair_salon/HairSalonState.h"
#include "activities/hair_salon/StrandTools.h"
#include "activities/shell/ToolStripScene.h"

namespace engine {
class Ref;
class Scene;
} // namespace engine

// Activity scene: the hair salon. The girl sits with a full head of 124 hair strands (the
// hair model); a tap on a tool of the strip selects it, and every touch above the work
// line (design y 310) then applies it to the strands under the finger:
//   page 1  comb (lays strands along the stroke), dryer (blows or fans the hair);
//   page 2  curler, straightener;
//   page 3  scissors and razor (cut to the length touched; the razor shaves);
//   page 4  hair oil (grows cut strands back), colour bottles (open page 5);
//   page 5  six dye bottles and a cancel button: only the colour tool opens it.
// The tool stays selected between touches; swiping to another page, a leftward drag on
// page 3 and selecting another tool deselect it. There is no completion burst.
//
// Spaces: scene nodes and the strand layer's pieces live in window points; tools live
// on their strip page. Every pointer is non-owning: the node tree owns the nodes.
class hair_salon_5 : public ToolStripScene {
public:
    // A new scene holding a new hair_salon_5 layer.
    static engine::Scene* scene();
    // A new layer after its creation sequence, autoreleased; null when creation failed.
    static hair_salon_5* create();

    // Use create(): the constructor alone does not build the scene.
    hair_salon_5();

    // --- the scene's operations ---------------------------------------------------------
    // Tool selection (a tap on the tool on the strip does the same).
    void comb_action();
    void dryer_action();
    void CurlyAction();
    void StraightnerAction();
    void SciccersAction();
    void TrimmerAction();
    void HairoilAction();
    // Deselects: Reset_Flag, then every tool picture at rest.
    void Stop_Button_Action();
    // No active tool, colour mode off, every strand's sequence stopped, smoke parked.
    void Reset_Flag();
    // The active tool's strand sequences (dryer, else straightener, else curler).
    void Curly_Stright_Blow_Animation();
    // The hair: stubs first, then the long pieces and the fresh state of every strand.
    void SET_character_short_hair();
    void SET_characterHair();
    // The colour page.
    void color_bottle_hide();
    void color_position();
    void cancel_btn_pressed(engine::Ref* sender = nullptr);

    // --- what tests read ----------------------------------------------------------------
    const hair_salon::State& state() const { return m_state; }
    const hair_salon::ColourPage& colourPage() const { return m_colourPage; }

protected:
    // Head zone, smoke and oil drops, the strip, the girl and her hair, the pages.
    void buildActivity() override;
    void character_design(int character) override;
    void panel_5_tool() override;

    // The markers follow the finger above the work line. A touch on the strip picks a
    // tool; one above the work line works the hair with the tool chosen. A lifted or
    // cancelled finger logs its point and parks the markers; the settings come back, the
    // strip ends its touch, the effects stop, and then the strands stop and the tool
    // finishes its stroke.
    void touchBegan(const engine::Vec2& p, bool onStrip) override;
    void touchMoved(const engine::Vec2& p) override;
    void touchFinishing(const engine::Vec2& p, bool cancelled) override;
    void touchFinished(const engine::Vec2& p, bool cancelled) override;

    void stripPageChanged(const StripPageChange& change) override;
    void stripMoved(const StripMove& move) override;

private:
    // Both markers follow a finger above the work line.
    void followFinger(engine::Vec2 p);
    bool aboveWorkLine() const;

    hair_salon::State m_state;
    hair_salon::StrandTools m_strandTools;
    hair_salon::ColourPage m_colourPage;
};
