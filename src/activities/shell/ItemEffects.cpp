/*
 * Turns a tapped thumbnail into an item number, a random decision about its line and a sparkle.
 * The caller owns the particle references, which sparkle() refreshes at each tap.
 */
#include "activities/shell/ItemEffects.h"

#include "activities/shell/ActivityScene.h"
#include "activities/shell/ItemStrip.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"

int ItemEffects::itemOf(const engine::Node* sender) {
    const int n = sender ? sender->getTag() : 0;
    return n >= 1 && n <= ItemStrip::kItems ? n : 0;
}

// With modulus 10, item 3 is due on r = 4 or r = 2, two chances in ten; for item 5 both tests mean
// r = 4, leaving one.
bool ItemEffects::lineDue(unsigned modulus, int item) {
    if (modulus == 0) {
        return false;
    }
    const unsigned r = engine::Engine::current().random().uniform32() % modulus;
    return r == 4 || r + 1 == static_cast<unsigned>(item);
}

void ItemEffects::sparkle(ActivityScene& scene, const ItemSparkle& s, Sparkles& sparkles,
                          engine::RefPtr<engine::ParticleSystem>& burst) {
    if (!s.particle) {
        scene.create_complete_particle();
        // Taps may come by the hundred: the burst goes when it is done, and the reference
        // keeps the latest one (which the frame points at too) from dangling.
        burst = scene.completeParticle();
        if (burst) {
            burst->setAutoRemoveOnFinish(true);
        }
        return;
    }
    for (std::size_t i = 0; i < sparkles.size(); ++i) {
        if (static_cast<int>(i) >= s.count) {
            sparkles[i] = nullptr;
            continue;
        }
        engine::ParticleSystem* p = engine::ParticleSystem::create(s.particle);
        p->setAutoRemoveOnFinish(true);
        const engine::Vec2 at = scene.stage().point(s.at[i]);
        // The lift is added after scaling, so it stays the same number of pixels in every window
        // size.
        p->setPosition(at.x, at.y + s.liftPx);
        scene.addChild(p, kSparkleZ);
        sparkles[i] = p;
    }
}
