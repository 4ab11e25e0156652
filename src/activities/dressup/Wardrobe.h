#pragma once

#include "activities/dressup/DressupItems.h"
#include "activities/shell/ItemStrip.h"
#include "activities/shell/ItemStrips.h"

class ActivityScene;

namespace engine {
class Node;
}

namespace dressup {

class FullLengthGirl;
struct State;

// The ten categories' thumbnail strips, the panel behind them, and what a tap does: on a
// category button the category's strip opens; on a thumbnail, by chance the category's
// line, its effect sound, the shared index (keeping dress and top-and-bottom apart), the
// sparkle or the burst, and the item on the girl.
//
// Each strip also stands in its shared variable (scliding_layer_hair ...) from the moment
// it is built; forgetSharedStrips() clears the variables still pointing at this scene's
// strips, so none points at a strip that is gone.
class Wardrobe {
public:
    Wardrobe(ActivityScene& scene, State& state, FullLengthGirl& girl);

    // The strip's handler for the category's thumbnails.
    void setHandler(Category category, ItemStrip::Handler handler);
    // The category's strip built anew (the old one leaves the scene) and shared.
    void build(Category category);
    // Every strip closed: thumbnails hidden, touch off.
    void closeAll();
    // Every strip's touch off, or back as its thumbnails show, for the scene's touch locks.
    void setTouchable(bool touchable);

    // The panel behind the strips, hidden; shown from the first tap on for good.
    void buildPanel();
    void showPanel();

    // A tap on category button `tag`: 1..10 open that category's strip (built anew, so it
    // starts at its top) with the selection sound, the shoes with their line too; any
    // other tag only shows the panel.
    void categoryTapped(int tag);
    // A tap on thumbnail `sender` (its tag is the item, 1..5; any other does nothing).
    void apply(Category category, engine::Node* sender);

    // The shared strip variables that still hold this scene's strips become null.
    void forgetSharedStrips();

private:
    // The shared indices after item n of the category: a dress and a top-and-bottom pair
    // exclude each other, and the other part of a pair keeps the item it shows.
    void choose(Category category, int n);

    ActivityScene& m_scene;
    State& m_state;
    FullLengthGirl& m_girl;
    ItemStrips m_strips;
};

} // namespace dressup
