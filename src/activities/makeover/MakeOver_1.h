#pragma once

#include "activities/makeover/CreamsAndShowers.h"
#include "activities/makeover/DropsAndTowel.h"
#include "activities/makeover/LemonsAndSteam.h"
#include "activities/makeover/MakeoverState.h"
#include "activities/makeover/Perfume.h"
#include "activities/makeover/Pickers.h"
#include "activities/shell/ToolStripScene.h"

namespace engine {
class Node;
class Scene;
} // namespace engine

// Activity scene: the face makeover. The girl's dirty face is treated with tools from a
// five-page strip, in any order and as often as the player likes:
//   page 1  cream heart (purple face pack) and shower: washes the pack and the dirt off;
//   page 2  pimple remover; pink dot cream brush and shower: washes the pimple dots off;
//   page 3  tweezer for the stray eyebrow hairs; green scrub brush and shower: the spots;
//   page 4  lemon slices laid on the eyes, the steamer that takes them off and brings
//           29 water drops, the towel that wipes them;
//   page 5  perfume: every third spray earns a line.
// Each finished step fires the completion burst. The frame (settings, back key, intro,
// strip paging) is ToolStripScene's with the kMakeOver_1Info row; the tools are the rows
// of makeover::kTools, worked by the groups of makeover/ (one file each).
//
// Spaces: scene nodes live in the layer's space (window points); tools live on their
// strip page, whose space is the layer's while that page is shown. Hit tests compare
// bounding boxes, so the sizes of the invisible hit pictures ("Dummy.png",
// "shower_dummy.png", "Makeover_dummy_hide.png") decide how close a tool must come.
class MakeOver_1 : public ToolStripScene {
public:
    // A new scene holding a new MakeOver_1 layer.
    static engine::Scene* scene();
    // A new layer after its creation sequence, autoreleased; null when creation failed.
    static MakeOver_1* create();

    // Use create(): the constructor alone does not build the scene.
    MakeOver_1();

    // --- the scene's operations ---------------------------------------------------------
    // Takes both slices off the eyes and completes the lemon step (once per steamer drag).
    void both_lemon_placed();
    // Starts the drop's 30-frame animation, repeated forever; the scene keeps the last
    // animation made.
    void WaterDropAnimation(engine::Node* drop);
    // The perfume mist: shown with its sound (every third time with a line and the burst),
    // and parked again.
    void spray_particle();
    void spray_particle_remove();

    // The scene's nodes and the state of its treatments, for reading.
    const makeover::State& state() const { return m_state; }

protected:
    void initActivityState() override;
    // The tip marker first, then the frame's builders in their order.
    void buildActivity() override;
    // The touch marker and the perfume mist, after the ambient snow.
    void addNodesAfterAmbient() override;

    void character_design(int character) override;
    void panel_1_tool() override;
    void panel_2_tool() override;
    void panel_3_tool() override;
    void panel_4_tool() override;
    void panel_5_tool() override;

    // The touch marker follows every touch; a touch on the strip picks a tool (on the
    // perfume's page also ending an aim). A lifted or cancelled finger silences the
    // effects before the strip and the tool finish.
    void touchBegan(const engine::Vec2& p, bool onStrip) override;

    void stripPageChanged(const StripPageChange& change) override;
    void stripMoved(const StripMove& move) override;

private:
    void clearAppliedMarks();

    makeover::State m_state;
    makeover::CreamsAndShowers m_creams;
    makeover::Pickers m_pickers;
    makeover::LemonsAndSteam m_lemons;
    makeover::DropsAndTowel m_drops;
    makeover::Perfume m_perfume;
};
