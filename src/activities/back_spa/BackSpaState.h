#pragma once

#include "activities/back_spa/BackSpaTools.h"
#include "engine/core/WeakPtr.h"

#include <array>

namespace engine {
class ParticleSystem;
class Sprite;
} // namespace engine

namespace back_spa {

// Foam and cream: nothing spread yet, spread (the steamer or the towel may take it off),
// taken off.
enum class Layer { None, Applied, Removed };

// The first effective use of each tool, which the closing line waits for.
struct UsedMarks {
    bool soap = false;
    bool steamer = false;
    bool brush = false;
    bool towel = false;
    bool ice = false;
    bool flowers = false;

    bool all() const { return soap && steamer && brush && towel && ice && flowers; }
};

// What the back spa's tool groups share. Node pointers are non-owning (the node tree owns
// the nodes); everything starts cleared when the scene is made.
struct State {
    // Scene nodes, in window points on the scene layer.
    engine::Sprite* character = nullptr;
    engine::Sprite* closedEye = nullptr;
    engine::Sprite* blanket = nullptr;
    engine::Sprite* stripBacking = nullptr;
    engine::Sprite* foam = nullptr;
    engine::Sprite* cream = nullptr;
    std::array<engine::Sprite*, kCubes> target{};
    engine::Sprite* backFlowers = nullptr;
    // Kept particle systems (kept_particle): they never remove themselves.
    engine::WeakPtr<engine::ParticleSystem> oilStream;
    // The steam of the current or last steamer drag; null before the first.
    engine::WeakPtr<engine::ParticleSystem> steam;

    Layer foamState = Layer::None;
    Layer creamState = Layer::None;
    // Cube k lies hidden in its mark, which shows the ice.
    std::array<bool, kCubes> icePlaced{};
    bool flowersPlaced = false;
    // "thank you.mp3" was scheduled: once per visit.
    bool thanked = false;
    UsedMarks used;
};

} // namespace back_spa
