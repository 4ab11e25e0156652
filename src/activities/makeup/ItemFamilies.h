#pragma once

#include "activities/makeup/MakeupItems.h"
#include "activities/shell/ItemStrip.h"
#include "activities/shell/ItemStrips.h"

class MakeUp_2;

namespace engine {
class Node;
}

namespace makeup {

class MadeUpFace;
struct State;

// The ten families' thumbnail strips and what a tap on a thumbnail does: the effect
// sound, by chance the family's line, the shared index, the sparkle or the burst, and the
// item on the face; the eyeball's line may be followed by another, a crown by the party
// line once every family was used.
class ItemFamilies {
public:
    ItemFamilies(MakeUp_2& scene, State& state, MadeUpFace& face);

    // The strip's handler for the family's thumbnails.
    void setHandler(Family family, ItemStrip::Handler handler);
    // The family's strip built anew (the old one leaves the scene).
    void build(Family family);
    // Every strip closed: thumbnails hidden, touch off.
    void closeAll();
    // Only this family's strip open, built anew so it starts scrolled to its top.
    void open(Family family);
    // Every strip's touch off or back as its thumbnails show, for the scene's touch locks.
    void setTouchable(bool touchable);

    // A tap on thumbnail `sender` (its tag is the item, 1..5; any other does nothing).
    void apply(Family family, engine::Node* sender);
    // After a crown: the party line by chance once all ten families were used.
    void partyCheck();

private:
    void sparkle(Family family);

    MakeUp_2& m_scene;
    State& m_state;
    MadeUpFace& m_face;
    ItemStrips m_strips;
};

} // namespace makeup
