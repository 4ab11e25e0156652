#pragma once

#include "activities/hair_spa/BottlesAndSoaps.h"
#include "activities/hair_spa/DropsAndTowel.h"
#include "activities/hair_spa/HairSpaState.h"
#include "activities/hair_spa/IceAndSteam.h"
#include "activities/hair_spa/Showers.h"
#include "activities/hair_spa/SprayAndPin.h"
#include "activities/shell/ToolStripScene.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Scene;
} // namespace engine

// Activity scene: the hair spa. The girl's hair starts dirty and rough and is washed in
// five stages, one per strip page, with tools carried from the strip onto the hair:
//   page 1  shampoo bottle, shampoo soap (foams bubbles), shower (rinses them, and with
//           them the dirt and the first rough hair);
//   page 2  conditioner bottle, conditioner soap (builds the cream), shower (rinses the
//           cream and the second rough hair);
//   page 3  ice (freezes the hair), hot water bowl (melts it; letting go starts the drops);
//   page 4  towel (wipes the drops);
//   page 5  perfume spray and hair pin (the last line once every step was done).
// Each finished stage fires the completion burst with its line. Swiping to another page
// resets the layers of the stage left, so that every stage can be played again. The frame
// (settings, back key, intro, strip paging) is ToolStripScene's with the kHair_spa_3Info
// row.
//
// Spaces: scene nodes live in the layer's space (window points); the tools live on their
// strip page, whose space is the layer's while that page is in view. Hit tests compare
// bounding boxes, so the sizes of the hidden hit pictures ("Dummy.png", "shower_dummy.png",
// the pin target) decide how close a tool must come.
class Hair_spa_3 : public ToolStripScene {
public:
    // A new scene holding a new Hair_spa_3 layer.
    static engine::Scene* scene();
    // A new layer after its creation sequence, autoreleased; null when creation failed.
    static Hair_spa_3* create();

    // Use create(): the constructor alone does not build the scene.
    Hair_spa_3();

    // --- timed callbacks ----------------------------------------------------------------
    // The drop's 30-frame animation, repeated for ever.
    void WaterDropAnimation(engine::Node* drop);
    // The spray mist over the hair with its sound; every third spray ends in a burst.
    void spray_particle();
    // The mist leaves the screen again.
    void spray_particle_remove();

    // The scene's nodes and where the treatment stands.
    const hair_spa::State& state() const { return m_state; }

protected:
    void initActivityState() override;
    void character_design(int character) override;
    // The spray's shadow (the tools of every page are the table's).
    void panel_5_tool() override;
    // The drip and the spray mist, below the ambient snow.
    void addActivityNodes() override;

    // A touch on the strip picks a tool (every tool of the page under it is tried). A
    // lifted finger logs the bubbles; lifted or cancelled, the strip ends its touch, the
    // effects stop, the settings come back and the tool goes home.
    void touchBegan(const engine::Vec2& p, bool onStrip) override;
    void touchFinishing(const engine::Vec2& p, bool cancelled) override;

    void stripPageChanged(const StripPageChange& change) override;
    void stripMoved(const StripMove& move) override;
    // Leaving by the activity list stops every action running on the layer.
    void levelPressed() override;

private:
    void showLayer(engine::Node* layer);
    void resetBubbles();

    hair_spa::State m_state;
    hair_spa::BottlesAndSoaps m_bottlesAndSoaps{*this, m_state};
    hair_spa::Showers m_showers{*this, m_state};
    hair_spa::DropsAndTowel m_dropsAndTowel{*this, m_state};
    hair_spa::IceAndSteam m_iceAndSteam{*this, m_state, m_dropsAndTowel};
    hair_spa::SprayAndPin m_sprayAndPin{*this, m_state};
};
