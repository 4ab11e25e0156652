#pragma once

#include "activities/makeover/MakeoverTools.h"
#include "activities/shell/FingerMarker.h"
#include "engine/actions/Animation.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/WeakPtr.h"

#include <array>

namespace engine {
class ParticleSystem;
class Sprite;
} // namespace engine

namespace makeover {

// One cream page's overlay and its marks.
struct Cream {
    engine::Sprite* mask = nullptr;      // the cream on the face, opacity 0 when none
    engine::Sprite* companion = nullptr; // what its wash takes away: dirt, pimple dots, spots
    bool applied = false;                // the cream touched the face since it was last washed off
    bool washed = false; // the wash fired its completion; cleared when the cream is spread
};

// A slice on the face: its picture and the eye it lies on (0 none, 1 left, 2 right). The
// picture's tag says whether it was placed (kLemonPlaced) or not (kLemonNotPlaced).
struct EyeLemon {
    engine::Sprite* sprite = nullptr;
    int eyeMark = 0;
};

// Tags kept on nodes, where the game has always kept them.
inline constexpr int kLemonNotPlaced = 10;
inline constexpr int kLemonPlaced = 20;
inline constexpr int kSteamerMayComplete = 1;
inline constexpr int kSteamerCompleted = 2;
inline constexpr int kDropShown = 2; // shown and not yet wiped
inline constexpr int kDropWiped = 1;

// Everything of the face makeover that its tool groups share: the scene's nodes (all
// non-owning; the node tree owns them) and the state of the treatments. The scene hands
// it to tests read-only.
struct State {
    engine::Sprite* character = nullptr;
    engine::Sprite* headTowel = nullptr;
    engine::Sprite* stripBacking = nullptr;
    std::array<engine::Sprite*, kLeftHairs> leftHairs{};
    std::array<engine::Sprite*, kRightHairs> rightHairs{};
    std::array<engine::Sprite*, kPimples> pimples{};
    // Pages 1, 2, 3: the purple face pack, the pink dot cream, the green scrub.
    std::array<Cream, 3> creams{};
    std::array<EyeLemon, 2> eyeLemons{};
    // Left and right eye, window points; kTakenEyeTarget once a released slice lies there.
    std::array<engine::Rect, 2> eyeTargets{};
    std::array<engine::Sprite*, kDrops> drops{};
    engine::Sprite* perfumeShadow = nullptr;
    // Invisible hit shapes: the area the showers must reach, where a shower is grabbed
    // (and the perfume aimed on page 5), and a shower's water jet.
    engine::Sprite* faceZone = nullptr;
    engine::Sprite* showerZone = nullptr;
    engine::Sprite* washZone = nullptr;
    // The tip of the pimple remover and the tweezer; the finger while a cream is spread.
    FingerMarker tipMarker;
    FingerMarker touchMarker;
    // Kept particle systems (kept_particle): they never remove themselves.
    engine::WeakPtr<engine::ParticleSystem> showerWater;
    engine::WeakPtr<engine::ParticleSystem> perfumeMist;
    // The steam of the current or last steamer drag; null before the first.
    engine::WeakPtr<engine::ParticleSystem> steam;
    // The last drop animation made (each one replaces it).
    engine::RefPtr<engine::Animation> dropAnimation;

    // The scrub wash or the towel completed during the current drag.
    bool washFired = false;
    bool pimplesDone = false;
    bool eyebrowsDone = false;
    // The steamer brought the drops and wiping them all may complete.
    bool dropsRunning = false;
    int dropsLeft = 0;
    // The perfume bottle was let go over its target; the next strip touch only clicks.
    bool perfumeAimed = false;
    // Sprays since the last spoken reward, 0 to 2.
    int sprayCount = 0;
};

} // namespace makeover
