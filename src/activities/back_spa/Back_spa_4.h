#pragma once

#include "activities/back_spa/BackSpaState.h"
#include "activities/back_spa/CreamAndTowel.h"
#include "activities/back_spa/FoamAndSteam.h"
#include "activities/back_spa/GoldenOil.h"
#include "activities/back_spa/IceAndFlowers.h"
#include "activities/shell/ToolStripScene.h"

namespace engine {
class Scene;
class Sprite;
} // namespace engine

// Activity scene: the back spa. The chosen girl lies under a blanket with closed eyes and
// the player treats her back with tools from a three-page strip, in any order and as often
// as the player likes:
//   page 1  golden oil poured from its bottle (GoldenOil); the soap that scrubs foam onto
//           the back and the steamer that steams it away (FoamAndSteam);
//   page 2  the brush that spreads cream, the towel that wipes it off, the cream bottle
//           that makes the brush hop (CreamAndTowel);
//   page 3  three ice cubes laid on their marks, the flower that decorates the back
//           (IceAndFlowers).
// Steaming the foam off, wiping the cream off, laying the third cube and placing the
// flowers fire the completion burst. A page change takes back what the page left on the
// back (reset_function). The frame (settings, back key, intro, strip paging) is
// ToolStripScene's with the kBack_spa_4Info row; the tools are the rows of
// back_spa::kTools.
class Back_spa_4 : public ToolStripScene {
public:
    // A new scene holding a new Back_spa_4 layer.
    static engine::Scene* scene();
    // A new layer after its creation sequence, autoreleased; null when creation failed.
    static Back_spa_4* create();

    // Use create(): the constructor alone does not build the scene.
    Back_spa_4();

    // --- the scene's operations ---------------------------------------------------------
    // What a page change takes back: the foam, the cubes to the plate (a laid cube stays
    // hidden and its mark keeps the ice) and the flowers off the back.
    void reset_function();
    // "feeling cold.mp3", a second after a cube was laid.
    void feeling_cold();
    // "thank you.mp3", the closing line once every treatment has been done.
    void thank_u();

    // --- what tests read ----------------------------------------------------------------
    const back_spa::State& state() const { return m_state; }
    // The picture of a strip row (a tool or a decoration).
    engine::Sprite* tool(back_spa::ToolRow row) const { return tools().sprite(row); }

protected:
    void initActivityState() override;
    // The oil stream, before the ambient snow.
    void addActivityNodes() override;

    void character_design(int character) override;
    void panel_1_tool() override;
    void panel_2_tool() override;
    void panel_3_tool() override;

    // A touch on the strip taps the cream bottle on its page, then picks a tool. A lifted
    // finger logs its point; lifted or cancelled, the settings come back, the strip ends
    // its touch, the effects stop and the tool goes back.
    void touchBegan(const engine::Vec2& p, bool onStrip) override;
    void touchFinishing(const engine::Vec2& p, bool cancelled) override;

    void stripPageChanged(const StripPageChange& change) override;

private:
    back_spa::State m_state;
    back_spa::GoldenOil m_oil;
    back_spa::FoamAndSteam m_foam;
    back_spa::CreamAndTowel m_cream;
    back_spa::IceAndFlowers m_ice;
};
