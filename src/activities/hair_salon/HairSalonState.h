#pragma once

#include "activities/hair_salon/ColourBottles.h"
#include "activities/hair_salon/FallingClippings.h"
#include "activities/hair_salon/HairClippings.h"
#include "activities/hair_salon/HairModel.h"
#include "activities/hair_salon/HairSalonTools.h"
#include "activities/hair_salon/HairSprites.h"
#include "activities/shell/FingerMarker.h"
#include "engine/core/Geometry.h"
#include "engine/core/WeakPtr.h"

#include <array>

namespace engine {
class Layer;
class Menu;
class MenuItemImage;
class ParticleSystem;
class Sprite;
} // namespace engine

namespace hair_salon {

// Everything the hair salon's scene and its tool groups share. Node pointers are
// non-owning (the node tree owns the nodes).
struct State {
    // Scene nodes.
    engine::Sprite* headZone = nullptr; // hidden; the dryer fans the hair while over it
    // Kept particle systems (kept_particle): they never remove themselves.
    engine::WeakPtr<engine::ParticleSystem> smoke;
    engine::WeakPtr<engine::ParticleSystem> oilDrops;
    engine::Layer* strandLayer = nullptr;
    engine::Sprite* character = nullptr;
    engine::Sprite* backdrop = nullptr;
    // The working tip of every tool but the dryer, and the dryer's marker whose place
    // gates all tool work.
    FingerMarker tipMarker;
    FingerMarker toolMarker;
    engine::Menu* cancelMenu = nullptr;
    engine::MenuItemImage* cancelButton = nullptr;

    // The hair: its state, its sprites, and the clippings of the latest move.
    HairModel hair{1.f, 1.f, {}};
    HairSprites sprites;
    ClippingBatch clippings;
    // The clippings particle systems still falling, a bounded number.
    FallingClippings falling;

    // Tools.
    ActiveTool active = ActiveTool::None;
    // Set by selecting the curler or the straightener; its first move builds the
    // strands' sequences of that tool.
    bool animationsPending = false;
    // Strands the comb picked, counted across touches (0..3).
    int pickCounter = 0;
    // Window point where the current touch began: the comb's stroke starts there.
    engine::Vec2 touchBegan;
    ColourBottles bottles;
};

} // namespace hair_salon
