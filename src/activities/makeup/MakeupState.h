#pragma once

#include "activities/makeup/MakeupItems.h"
#include "activities/shell/ItemStrip.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h" // held by reference below
#include "engine/textures/Texture2D.h"       // ParticleSystem.h needs it complete

#include <array>

namespace engine {
class Sprite;
} // namespace engine

namespace makeup {

struct FamilyState {
    ItemStrip strip;
    // The family's layer on the face.
    engine::Sprite* worn = nullptr;
    // One of its items was applied in this visit.
    bool used = false;
};

// Everything the makeup scene's groups share. Node pointers are non-owning (the scene's
// tree owns the nodes), except the latest sparkles and burst: those remove themselves
// from the scene when they are done, and the references keep the latest ones readable
// until the next tap replaces them.
struct State {
    std::array<FamilyState, kFamilies> families;

    engine::Sprite* body = nullptr;
    engine::Sprite* eyeBack = nullptr;
    engine::Sprite* baseEye = nullptr;
    engine::Sprite* baseLashes = nullptr;
    engine::Sprite* towel = nullptr;

    engine::Sprite* bottomPanel = nullptr;
    // Behind an open item strip.
    engine::Sprite* backingPanel = nullptr;
    engine::Sprite* cornerPicture = nullptr;

    // "the lashes.mp3" was said in this visit.
    bool lashesSaid = false;

    std::array<engine::RefPtr<engine::ParticleSystem>, 2> sparkles;
    engine::RefPtr<engine::ParticleSystem> burst;

    FamilyState& family(Family f) { return families[slot(f)]; }
    const FamilyState& family(Family f) const { return families[slot(f)]; }
};

} // namespace makeup
