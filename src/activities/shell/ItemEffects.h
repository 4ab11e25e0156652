#pragma once

#include "activities/shell/ItemSparkle.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h" // held by reference below
#include "engine/textures/Texture2D.h"       // ParticleSystem.h needs it complete

#include <array>

class ActivityScene;

namespace engine {
class Node;
}

// What a tap on a thumbnail does alike in the scenes that put items on the girl (the
// makeup and the dress-up): which item it is, the chance of the item's line and its
// sparkle.
class ItemEffects {
public:
    // The latest particles of a tap: the one or two sparkles, or the completion burst. They
    // remove themselves from the scene when done; the references keep the latest readable.
    using Sparkles = std::array<engine::RefPtr<engine::ParticleSystem>, 2>;

    // Sparkles and bursts sit above the girl.
    static constexpr int kSparkleZ = 100;

    // The item a thumbnail stands for (its tag, 1..ItemStrip::kItems); 0 for no thumbnail
    // or any other tag.
    static int itemOf(const engine::Node* sender);

    // Draws r, a uniform 32-bit number modulo `modulus`, from the engine's source; the line
    // is due when r = 4 or r + 1 = item. A modulus of 0 (no line) draws nothing.
    static bool lineDue(unsigned modulus, int item);

    // The sparkle's particle systems at their design points (children of the scene at
    // kSparkleZ), or, when it names no file, the scene's completion burst. The unused
    // entries of `sparkles` become null.
    static void sparkle(ActivityScene& scene, const ItemSparkle& sparkle, Sparkles& sparkles,
                        engine::RefPtr<engine::ParticleSystem>& burst);
};
