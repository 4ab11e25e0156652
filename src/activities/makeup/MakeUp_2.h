#pragma once

#include "activities/makeup/ItemFamilies.h"
#include "activities/makeup/MadeUpFace.h"
#include "activities/makeup/MakeupState.h"
#include "activities/makeup/StripTools.h"
#include "activities/shell/ToolStripScene.h"

namespace engine {
class Node;
class Scene;
} // namespace engine

// Activity scene: makeup. The girl's head and shoulders, and ten item families (hair,
// lenses, eye shadow, lashes, lip gloss, blush, earrings, necklace, dress, crown) whose
// thumbnail strips open from tools on five strip pages; a tapped thumbnail puts its item
// on the girl, with a sound, a sparkle and, by chance, a spoken line. The choices are the
// shared item indices, so the dress-up shows them and the next visit rebuilds the face.
// The frame (settings, back key, intro, strip paging) is ToolStripScene's with the
// kMakeUp_2Info row; the strip's tools are tapped, never dragged.
//
// The groups: MadeUpFace (the face layers), ItemFamilies (the strips and what a
// thumbnail does), StripTools (the tools that open the strips).
class MakeUp_2 : public ToolStripScene {
public:
    // A new scene holding a new MakeUp_2 layer.
    static engine::Scene* scene();
    // A new layer after its creation sequence, autoreleased; null when creation failed.
    static MakeUp_2* create();

    // Use create(): the constructor alone does not build the scene.
    MakeUp_2();

    // --- the scene's operations ---------------------------------------------------------
    // Each builds its family's strip anew (the old one leaves the scene).
    void sliding_layer_hair();
    void sliding_layer_eyeball();
    void sliding_layer_eyeShadow();
    void sliding_layer_eyebrow();
    void sliding_layer_lipstick();
    void sliding_layer_blush();
    void sliding_layer_earing();
    void sliding_layer_neckless();
    void sliding_layer_dress();
    void sliding_layer_crown();
    // Every strip's thumbnails hidden and its touch off; the strips stay.
    void remove_scrollImages();

    // The thumbnail handlers: the sender's tag (1..5) is the item; other tags do nothing.
    void hair_thumb_clicked(engine::Node* sender);
    void eyeball_thumb_clicked(engine::Node* sender);
    void eyeShadow_thumb_clicked(engine::Node* sender);
    void eyebrow_thumb_clicked(engine::Node* sender);
    void lipstick_thumb_clicked(engine::Node* sender);
    void blush_thumb_clicked(engine::Node* sender);
    void earing_thumb_clicked(engine::Node* sender);
    void neckless_thumb_clicked(engine::Node* sender);
    void dress_thumb_clicked(engine::Node* sender);
    void crown_thumb_clicked(engine::Node* sender);

    // The two lines the timers say.
    void i_m_ready_2_go_4_party();
    void hey_they_make_me_perfect();

    // The bottom board, the panel behind an open strip (hidden) and the corner picture.
    void general_function();

    // --- what tests read ----------------------------------------------------------------
    const makeup::State& state() const { return m_state; }

protected:
    bool init() override;
    void initActivityState() override;
    // The frame's builders, then the panels, the ten strips, and every strip closed.
    void buildActivity() override;
    void levelPressed() override;
    void stripPageChanged(const StripPageChange& change) override;
    // A touch on the strip taps the opener under it, found in the space of the page in
    // view.
    void touchBegan(const engine::Vec2& p, bool onStrip) override;

    void character_design(int character) override;

private:
    makeup::State m_state;
    makeup::MadeUpFace m_face;
    makeup::ItemFamilies m_families;
    makeup::StripTools m_tools;
};
