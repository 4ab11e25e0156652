#include "ActionFixture.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"

#include "support/TestImages.h"

#include <string>
#include <vector>

namespace {

using namespace engine;
using actions_test::ActionFixture;

// Frames told apart by their size: "frame i.png" is i x (10 + i) points.
std::vector<std::string> framesOnDisk(const salon::test::TempDir& dir) {
    for (int i = 1; i <= 3; ++i) {
        salon::test::writePng(dir.path(), "frame " + std::to_string(i) + ".png", i, 10 + i);
    }
    return {dir.str()};
}

class AnimateActions : public ActionFixture {
protected:
    AnimateActions() : ActionFixture(framesOnDisk(m_frameDir)) {
        sprite = Sprite::create("frame 1.png");
        scene()->addChild(sprite);
    }

    float shownWidth() const { return sprite->getTextureRect().size.width; }

    // Made before the fixture's engine, which reads from it.
    static inline salon::test::TempDir m_frameDir;
    Sprite* sprite = nullptr;
};

TEST_F(AnimateActions, ShowsEachFrameForItsDelayAndKeepsTheLast) {
    RefPtr<Animation> anim = Animation::create({"frame 1.png", "frame 2.png", "frame 3.png"}, 0.1f);
    ASSERT_EQ(anim->getFrames().size(), 3u);
    auto* animate = Animate::create(anim.get());
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    sprite->runAction(animate);
    // Frame k shows from k delays on: frames 1..5 of the clock, then 6..11, then 12..18.
    const float widths[] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3};
    for (float w : widths) {
        frames(1);
        EXPECT_EQ(shownWidth(), w);
    }
    EXPECT_EQ(sprite->getTexture(), anim->getFrames()[2].get());
    EXPECT_EQ(sprite->getContentSize(), Size(3.f, 13.f));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    frames(5);
    EXPECT_EQ(shownWidth(), 3.f);
}

TEST_F(AnimateActions, MissingFramesAreSkippedWithAWarning) {
    Animation* anim = Animation::create({"frame 3.png", "no such frame.png", "frame 1.png"}, 0.05f);
    ASSERT_EQ(anim->getFrames().size(), 2u);
    EXPECT_FLOAT_EQ(anim->getDuration(), 0.1f);
    bool warned = false;
    for (const std::string& line : harness().warnings()) {
        warned = warned || line.find("no such frame.png") != std::string::npos;
    }
    EXPECT_TRUE(warned);

    sprite->runAction(Sequence::create({Animate::create(anim), Animate::create(anim)->reverse()}));
    frames(2);
    EXPECT_EQ(shownWidth(), 3.f);
    frames(1);
    EXPECT_EQ(shownWidth(), 1.f);
    // The reverse shows the frames backwards and ends on the animation's first.
    frames(5);
    EXPECT_EQ(shownWidth(), 1.f);
    frames(1);
    EXPECT_EQ(shownWidth(), 3.f);
    frames(3);
    EXPECT_EQ(shownWidth(), 3.f);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(AnimateActions, NothingToShowChangesNothing) {
    Animation* none = Animation::create({"gone.png"}, 0.1f);
    EXPECT_EQ(none->getFrames().size(), 0u);
    sprite->runAction(Animate::create(none));
    frames(1);
    EXPECT_EQ(shownWidth(), 1.f);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    // A plain node is no sprite: the frames have nowhere to go, and nothing breaks.
    node->runAction(Animate::create(Animation::create({"frame 2.png"}, 0.1f)));
    frames(10);
    EXPECT_EQ(running(), 0u);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

} // namespace
