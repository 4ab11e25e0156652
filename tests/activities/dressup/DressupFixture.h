#pragma once

// The dress-up scene past its intro, with the gestures its tests repeat: bringing a
// category button into view on the bar and tapping it, and tapping a thumbnail of the open
// strip, optionally with the engine's random source seeded just before the tap's handler
// draws from it.

#include "activities/dressup/DressUp_6.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "support/ActivityFixture.h"
#include "toolkit/QelScroll.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace salon::test {

using dressup::Category;

class DressUpTest : public ActivityTest<DressUp_6> {
protected:
    explicit DressUpTest(engine::Size window = {768.f, 1024.f}) : ActivityTest(window) {}

    const dressup::State& state() const { return scene->state(); }
    const ItemStrip& strip(Category c) const { return state().category(c).strip; }
    engine::Sprite* layer(dressup::GirlRow row) const { return state().girl[row]; }
    engine::Sprite* worn(Category c) const { return state().worn(c); }
    static Category category(int tag) { return static_cast<Category>(tag - 1); }
    // The categories whose strip is open now.
    std::vector<Category> openStrips() const {
        std::vector<Category> open;
        for (std::size_t i = 0; i < dressup::kCategories; ++i) {
            if (state().categories[i].strip.isOpen()) {
                open.push_back(static_cast<Category>(i));
            }
        }
        return open;
    }

    // A new dress-up replaces the running scene; only `s` seconds of its intro run.
    DressUp_6* enterFor(double s) {
        director().replaceScene(DressUp_6::scene());
        frames(1);
        seconds(s);
        engine::Scene* running = director().getRunningScene();
        scene = dynamic_cast<DressUp_6*>(running->getChildren().front());
        return scene;
    }

    // The centre of category button `tag` (window points).
    engine::Vec2 barButtonAt(int tag) const {
        const engine::Rect box =
            state().barButtons[static_cast<std::size_t>(tag - 1)]->worldBoundingBox();
        return {box.midX(), box.midY()};
    }
    // Drags the bar, slowly enough not to fling, until button `tag` is near the middle.
    void showOnBar(int tag) {
        const float width = harness().director().getWinSize().width;
        const float mid = width / 2.f;
        for (int i = 0; i < 12; ++i) {
            const engine::Vec2 at = barButtonAt(tag);
            if (std::abs(at.x - mid) < 0.3f * width) {
                return;
            }
            const float dx = std::clamp(at.x - mid, -0.4f * width, 0.4f * width);
            const float from = mid + dx / 2.f;
            const float to = mid - dx / 2.f;
            const float last = dx > 0 ? 5.f : -5.f;
            downAt({from, at.y});
            moveAt({to + last, at.y});
            moveAt({to, at.y});
            upAt({to, at.y});
            seconds(0.3);
        }
    }
    // Taps category button `tag` where it shows; the strip it opens settles.
    void tapCategory(int tag) {
        showOnBar(tag);
        const engine::Vec2 at = barButtonAt(tag);
        downAt(at);
        upAt(at);
        seconds(1.0);
    }

    // A design point on thumbnail n of the category's strip, inside the band where the
    // strip's holder fires.
    engine::Vec2 onThumb(Category c, int n) {
        const engine::Rect box = strip(c).thumbnail(n)->worldBoundingBox();
        const float low = std::max(box.minY() + 1, 100 * sy());
        const float high = std::min(box.maxY() - 1, 850 * sy());
        return design({box.midX(), (low + high) / 2});
    }
    // Taps thumbnail n; with a seed, the random source starts from it when the handler runs.
    void tapThumb(Category c, int n, std::optional<std::uint64_t> seed = {}) {
        const engine::Vec2 p = onThumb(c, n);
        down(p);
        if (seed) {
            harness().engine().random().seed(*seed);
        }
        up(p);
    }
    // Opens the category and taps thumbnail n.
    void choose(Category c, int n, std::optional<std::uint64_t> seed = {}) {
        tapCategory(static_cast<int>(dressup::slot(c)) + 1);
        tapThumb(c, n, seed);
    }

    // The first seed whose first uniform draw satisfies the test.
    template <class Test>
    static std::uint64_t seedWhere(Test test) {
        for (std::uint64_t s = 1;; ++s) {
            engine::Random twin;
            twin.seed(s);
            if (test(twin.uniform32())) {
                return s;
            }
        }
    }
};

} // namespace salon::test
