#pragma once

#include "activities/dressup/CategoryBar.h"
#include "activities/dressup/DressupState.h"
#include "activities/dressup/FullLengthGirl.h"
#include "activities/dressup/Wardrobe.h"
#include "activities/shell/ActivityScene.h"

#include <vector>

namespace engine {
class Node;
class Scene;
class Touch;
} // namespace engine

// Activity scene: the dress-up. The chosen girl stands full length wearing what the earlier
// scenes gave her; a bar of category buttons slides in along the bottom, a category opens
// its strip of five thumbnails at the right edge, and a thumbnail puts its item on the girl
// with a sound, a sparkle and, by chance, a spoken line. A dress and a top-and-bottom pair
// exclude each other. The face items of the makeup are drawn from their indices but cannot
// be changed here. The frame (settings, back key, intro) is ActivityScene's with the
// kDressUp_6Info row; there is no tool strip.
//
// The groups: FullLengthGirl (the girl's layers), Wardrobe (the strips and what a tap
// does), CategoryBar (the bar of category buttons).
class DressUp_6 : public ActivityScene {
public:
    // A new scene holding a new DressUp_6 layer.
    static engine::Scene* scene();
    // A new layer after its creation sequence, autoreleased; null when creation failed.
    static DressUp_6* create();

    // Use create(): the constructor alone does not build the scene.
    DressUp_6();
    // The shared strip variables holding this scene's strips are cleared.
    ~DressUp_6() override;
    DressUp_6(const DressUp_6&) = delete;
    DressUp_6& operator=(const DressUp_6&) = delete;

    // --- the scene's operations ---------------------------------------------------------
    // Each builds its category's strip anew (the old one leaves the scene) and stores it in
    // the category's shared variable.
    void sliding_layer_hair();
    void sliding_layer_earing();
    void sliding_layer_neckless();
    void sliding_layer_dress();
    void sliding_layer_crown();
    void sliding_layer_bottom();
    void sliding_layer_top();
    void sliding_layer_shoes();
    void sliding_layer_megic_stick();
    void sliding_layer_wings();
    // Every strip's thumbnails hidden and its touch off; the strips stay.
    void remove_scrollImages();

    // A category button: the sender's tag 1..10 opens that category's strip; others only
    // show the panel behind the strips.
    void thumbButton(engine::Node* sender);
    // The thumbnail handlers: the sender's tag (1..5) is the item; other tags do nothing.
    void hair_thumb_clicked(engine::Node* sender);
    void earing_thumb_clicked(engine::Node* sender);
    void neckless_thumb_clicked(engine::Node* sender);
    void dress_thumb_clicked(engine::Node* sender);
    void crown_thumb_clicked(engine::Node* sender);
    void bottom_thumb_clicked(engine::Node* sender);
    void top_thumb_clicked(engine::Node* sender);
    void shoes_thumb_clicked(engine::Node* sender);
    void megic_stick_thumb_clicked(engine::Node* sender);
    void wings_thumb_clicked(engine::Node* sender);

    // The girl and every layer she wears, girl 1..4.
    void character_design(int character);
    // The category bar slides in from the left.
    void SCROLL_BACK();

    // Only the touch's location is kept: everything is done by the buttons and strips.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // --- what tests read ----------------------------------------------------------------
    const dressup::State& state() const { return m_state; }

protected:
    // The outfit made whole from the indices, then the girl.
    void buildActivity() override;
    // The strips, all closed, and the panel behind them.
    void addActivityNodes() override;
    // The picture behind the background, the category bar and its slide.
    void addNodesAfterAmbient() override;
    void levelPressed() override;

private:
    void storeTouch(const std::vector<engine::Touch*>& touches);

    dressup::State m_state;
    dressup::FullLengthGirl m_girl;
    dressup::Wardrobe m_wardrobe;
    dressup::CategoryBar m_bar;
};
