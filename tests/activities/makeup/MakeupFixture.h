#pragma once

// The makeup scene past its intro, with the gestures its tests repeat: opening a
// family's strip from its tool and tapping a thumbnail, optionally with the engine's
// random source seeded just before the tap's handler draws from it.

#include "activities/makeup/MakeUp_2.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "support/ActivityFixture.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace salon::test {

using makeup::Family;

class MakeupTest : public ActivityTest<MakeUp_2> {
protected:
    explicit MakeupTest(engine::Size window = {768.f, 1024.f}) : ActivityTest(window) {}

    const makeup::State& state() const { return scene->state(); }
    const ItemStrip& strip(Family f) const { return state().family(f).strip; }
    engine::Sprite* tool(makeup::ToolRow row) const { return scene->tools().sprite(row); }
    static makeup::ToolRow toolOf(Family f) {
        for (const makeup::OpenerDef& o : makeup::kOpeners) {
            if (o.family == f) {
                return o.row;
            }
        }
        return makeup::kToolRows;
    }
    // The families whose strip is open now.
    std::vector<Family> openStrips() const {
        std::vector<Family> open;
        for (std::size_t i = 0; i < makeup::kFamilies; ++i) {
            if (state().families[i].strip.isOpen()) {
                open.push_back(static_cast<Family>(i));
            }
        }
        return open;
    }

    // Taps the tool of a row on its page (going there first); the strip settles.
    void tapTool(makeup::ToolRow row) {
        goToPage(makeup::kTools[static_cast<std::size_t>(row)].page);
        tap(centreOf(tool(row)));
        seconds(1.0);
    }
    void openFamily(Family f) { tapTool(toolOf(f)); }

    // A design point on thumbnail n of the family's strip, inside the band where the
    // strip's holder fires.
    engine::Vec2 onThumb(Family f, int n) {
        const engine::Rect box = strip(f).thumbnail(n)->worldBoundingBox();
        const float low = std::max(box.minY() + 1, 100 * sy());
        const float high = std::min(box.maxY() - 1, 850 * sy());
        return design({box.midX(), (low + high) / 2});
    }
    // Taps thumbnail n; with a seed, the random source starts from it when the handler
    // runs (the lift's frame comes after the seeding).
    void tapThumb(Family f, int n, std::optional<std::uint64_t> seed = {}) {
        const engine::Vec2 p = onThumb(f, n);
        down(p);
        if (seed) {
            random().seed(*seed);
        }
        up(p);
    }
    engine::Random& random() { return harness().engine().random(); }

    // What a source seeded so draws next: the values the scene will see.
    static std::uint32_t draw(std::uint64_t seed, int k = 0) {
        engine::Random twin;
        twin.seed(seed);
        std::uint32_t r = twin.uniform32();
        for (int i = 0; i < k; ++i) {
            r = twin.uniform32();
        }
        return r;
    }
    // The first seed from `from` whose k-th draw satisfies the test.
    template <class Test>
    static std::uint64_t seedWhere(Test test, int k = 0, std::uint64_t from = 1) {
        std::uint64_t s = from;
        while (!test(draw(s, k))) {
            ++s;
        }
        return s;
    }
};

} // namespace salon::test
