#pragma once

#include "activities/hair_spa/HairSpaTools.h"
#include "engine/core/WeakPtr.h"

#include <array>

namespace engine {
class ParticleSystem;
class Sprite;
} // namespace engine

namespace hair_spa {

class SpaTool;

// Bubble tags: free (the soap may foam it) or foaming.
inline constexpr int kBubbleFree = 1;
inline constexpr int kBubbleFoaming = 2;
// Bubble stages: none yet, some bubble foamed, the last rinse completed.
inline constexpr int kNoBubbles = 0;
inline constexpr int kBubblesFoamed = 5;
inline constexpr int kBubblesRinsed = 1;
// Drop tags: waiting (hidden or wiped), or showing and wipeable.
inline constexpr int kDropWaiting = 1;
inline constexpr int kDropShowing = 2;

// The nine things a whole treatment does; the last line needs all of them.
struct Steps {
    bool soapUsed = false;
    bool shampooRinsed = false;
    bool conditionerSpread = false;
    bool page2ShowerUsed = false;
    bool iceUsed = false;
    bool bowlUsed = false;
    bool towelOnHair = false;
    bool sprayCarried = false;
    bool pinCarried = false;

    constexpr bool all() const {
        return soapUsed && shampooRinsed && conditionerSpread && page2ShowerUsed && iceUsed &&
               bowlUsed && towelOnHair && sprayCarried && pinCarried;
    }
};

// What the hair spa scene shows and where its treatment stands. The scene owns the
// values and its tools change them; every pointer is non-owning (the node tree owns the
// nodes) and is null until the scene has built it.
struct State {
    // --- scene nodes ----------------------------------------------------------------
    engine::Sprite* character = nullptr;
    engine::Sprite* water = nullptr;
    // Its box is the hair area of every hair test; its picture changes with the towel and
    // the pin.
    engine::Sprite* hair = nullptr;
    engine::Sprite* dirt = nullptr;
    engine::Sprite* roughHair1 = nullptr;
    engine::Sprite* roughHair2 = nullptr;
    engine::Sprite* icyHair = nullptr;
    engine::Sprite* panelBackdrop = nullptr;
    // Kept particle systems (kept_particle): they never remove themselves.
    engine::WeakPtr<engine::ParticleSystem> showerWater;
    // Hidden hit shapes: the rinsing area under a held shower, where the pin must go, and
    // where a shower is picked up (and, on the last page, the spray's target).
    engine::Sprite* streamZone = nullptr;
    engine::Sprite* pinTarget = nullptr;
    engine::Sprite* showerZone = nullptr;
    engine::Sprite* cream = nullptr;
    std::array<engine::Sprite*, kBubbles> bubbles{};
    std::array<engine::Sprite*, kDrops> drops{};
    engine::Sprite* sprayShadow = nullptr;
    engine::WeakPtr<engine::ParticleSystem> drip;
    engine::WeakPtr<engine::ParticleSystem> sprayMist;
    // The steam of the current or last hot water bowl hold; null before the first.
    engine::WeakPtr<engine::ParticleSystem> steam;

    // --- treatment --------------------------------------------------------------------
    int bubbleStage = kNoBubbles;
    // Bubbles foaming and not yet rinsed away.
    int bubbleCounter = 0;
    // A bubble foamed since the last completed rinse.
    bool bubblesThere = false;
    bool conditionerApplied = false;
    // The cream was full and its rinse has not paid off yet.
    bool creamFull = false;
    bool iceApplied = false;
    // 30 when the drops start, one less per wiped drop.
    int dropCounter = 0;
    bool dropsShown = false;
    bool sprayPlaced = false;
    // Sprays since the last spray burst (0 to 2).
    int sprayCount = 0;
    bool pinned = false;
    // A completion burst was played while the current tool was held.
    bool burstPlayed = false;
    Steps steps;
    // The tool the beginning touch lifted last: a later tool of the page the touch also
    // lies on takes it over. Null between picks.
    SpaTool* lifting = nullptr;
};

} // namespace hair_spa
