#include "EffectScenes.h"
#include "FrameCompare.h"
#include "RenderFixture.h"

#include "app/TransitionDemo.h"
#include "engine/director/Director.h"
#include "engine/grid/Waves.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/transitions/TransitionScene.h"
#include "toolkit/QelNavigation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using salon::render_test::downscale;
using salon::render_test::kReferenceDownscale;
using salon::render_test::kReferenceTolerance;
using salon::render_test::matchReference;
using salon::render_test::meanAbsDiff;
using salon::render_test::RenderFixture;

constexpr int kFramesPerSecond = 60;

// Differences of whole frames, at the size references are compared at.
double farApart(const engine::Image& a, const engine::Image& b) {
    return meanAbsDiff(downscale(a, kReferenceDownscale), downscale(b, kReferenceDownscale));
}

struct Case {
    int number;
    // Moments pictured besides the half-way point, where that one shows little (a fade or a
    // flip is all dark or edge-on at its middle).
    std::vector<int> percents;
};

class TransitionFrames : public ::testing::TestWithParam<Case> {};

// A transition of one second from the old scene to the new: its pictures at the moments
// of the case match their references, show neither scene alone, and its last picture is
// the new scene's own.
TEST_P(TransitionFrames, MatchTheirReferencesAndEndOnTheNewScene) {
    const Case& c = GetParam();
    const std::string name = TransitionDemo::transitionNames()[static_cast<std::size_t>(c.number)];
    RenderFixture f;
    ASSERT_TRUE(f.canvas().ok()) << f.canvas().error();
    f.run(salon::render_test::buildOldScene(f));
    f.frames(1);
    const engine::Image oldScene = f.render();
    engine::Scene* next = salon::render_test::buildNewScene(f);

    QelNavigation::presentView(next, c.number, 1.f);
    f.frames(1); // the switch: progress 0
    ASSERT_NE(dynamic_cast<engine::TransitionScene*>(f.engine().director().getRunningScene()),
              nullptr);
    std::vector<int> percents = c.percents;
    percents.push_back(50);
    std::sort(percents.begin(), percents.end());
    std::vector<engine::Image> pictures;
    int done = 0;
    for (const int percent : percents) {
        const int frame = percent * kFramesPerSecond / 100;
        f.frames(frame - done);
        done = frame;
        pictures.push_back(f.render());
        const auto result =
            matchReference("transitions/" + salon::render_test::numbered(c.number, name) + "-" +
                               std::to_string(percent),
                           pictures.back());
        EXPECT_TRUE(result.ok) << result.message;
    }
    f.frames(kFramesPerSecond - done);
    const engine::Image last = f.render(); // progress 1, still drawn by the transition
    f.frames(1);
    ASSERT_EQ(f.engine().director().getRunningScene(), next);
    const engine::Image plain = f.render();

    EXPECT_LT(meanAbsDiff(last, plain), 0.05) << "the last picture is not the new scene's";
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        EXPECT_GT(farApart(pictures[k], oldScene), kReferenceTolerance)
            << percents[k] << "%: only the old scene";
        EXPECT_GT(farApart(pictures[k], plain), kReferenceTolerance)
            << percents[k] << "%: only the new scene";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Every, TransitionFrames,
    ::testing::Values(Case{0, {}}, Case{1, {25}}, Case{2, {}}, Case{3, {}}, Case{4, {}},
                      Case{5, {}}, Case{6, {25}}, Case{7, {25}}, Case{8, {25}}, Case{9, {25, 75}},
                      Case{10, {}}, Case{11, {}}, Case{12, {}}, Case{13, {}}, Case{14, {}},
                      Case{15, {}}, Case{16, {}}, Case{17, {}}, Case{18, {}}, Case{19, {}},
                      Case{20, {}}, Case{21, {}}, Case{22, {15}}, Case{23, {}}, Case{24, {}},
                      Case{25, {}}, Case{26, {}}, Case{27, {}}, Case{28, {25}}, Case{29, {25}},
                      Case{30, {}}, Case{31, {25}}, Case{32, {25}}, Case{33, {25}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        return TransitionDemo::transitionNames()[static_cast<std::size_t>(info.param.number)];
    });

// Every transition to a scene of pictures that are all missing: each frame is drawn (of
// the old scene and nothing), and the end is that empty scene as it is.
TEST(TransitionFrames, ToASceneWhosePicturesAreMissing) {
    RenderFixture f;
    f.run(salon::render_test::buildOldScene(f));
    for (int n = 0; n <= 33; ++n) {
        engine::Scene* empty = engine::Scene::create();
        for (const char* file : {"no such background.png", "no such girl.png"}) {
            empty->addChild(engine::Sprite::create(file));
        }
        QelNavigation::presentView(empty, n, 1.f);
        f.frames(1);
        for (int frame = 0; frame < kFramesPerSecond; frame += 15) {
            f.frames(15);
            EXPECT_FALSE(f.render().rgba.empty());
        }
        const engine::Image last = f.render(); // progress 1
        f.frames(1);
        ASSERT_EQ(f.engine().director().getRunningScene(), empty) << n;
        EXPECT_LT(meanAbsDiff(last, f.render()), 0.05) << n;
        // Back to the old scene for the next one.
        QelNavigation::presentView(salon::render_test::buildOldScene(f));
        f.frames(1);
    }
}

// A cross-fade started half-way through a page turn fades from the half-turned page (a
// picture taken inside a picture) to the third scene.
TEST(TransitionFrames, ATransitionStartedDuringAnother) {
    RenderFixture f;
    f.run(salon::render_test::buildOldScene(f));
    QelNavigation::presentView(salon::render_test::buildNewScene(f), 14, 1.f);
    f.frames(1 + kFramesPerSecond / 2);
    engine::Scene* third = engine::Scene::create();
    engine::Sprite* square =
        engine::Sprite::createWithTexture(f.solid("third", 300, 300, 0x20e0e0ffu));
    square->setPosition(384, 512);
    third->addChild(square);
    QelNavigation::presentView(third, 0, 1.f);
    f.frames(1 + kFramesPerSecond / 2);
    const auto result = matchReference("transitions/cross-fade-over-page-turn", f.render());
    EXPECT_TRUE(result.ok) << result.message;
    f.frames(kFramesPerSecond / 2 + 1);
    EXPECT_EQ(f.engine().director().getRunningScene(), third);
}

// The new scene's card waves through a grid effect while the scene fades in: a picture
// taken while another is being taken, each of its own.
TEST(TransitionFrames, ASceneUnderAGridEffectFadesInWithIt) {
    RenderFixture f;
    f.run(salon::render_test::buildOldScene(f));
    engine::Scene* next = salon::render_test::buildNewScene(f);
    next->getChildren().back()->runAction(engine::Waves3D::create(2.f, {8, 8}, 2, 60.f));
    QelNavigation::presentView(next, 0, 1.f);
    f.frames(1 + kFramesPerSecond / 2);
    const auto result = matchReference("transitions/cross-fade-with-waves", f.render());
    EXPECT_TRUE(result.ok) << result.message;
}

} // namespace
