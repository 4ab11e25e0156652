/*
 * Checks how the Director maps view points to design points, when it changes scenes and in what
 * order one frame does its work. Each test builds its own Harness and moves time on by stepping
 * frames. A scene replaced from a touch handler stays current until the next step, so that test
 * looks at the state on both sides of it.
 */
#include "engine/director/Director.h"
#include "engine/director/MainThreadQueue.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// One row of the mapping table: frame size in pixels, design size in points, a view point with y
// growing downwards and the design point it must give, with y growing upwards. The name becomes
// part of the test's name.
struct ViewCase {
    const char* name;
    Size frame;
    Size design;
    Vec2 view;
    Vec2 expectedGL;
};

class ConvertToGL : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ConvertToGL, MapsViewPixelsToDesignPointsThroughTheLetterBox) {
    const ViewCase& c = GetParam();
    salon::test::Harness h(c.frame);
    h.director().setDesignResolutionSize(c.design.width, c.design.height,
                                         ResolutionPolicy::ShowAll);
    EXPECT_EQ(h.director().getWinSize(), c.design);
    const Vec2 gl = h.director().convertToGL(c.view);
    EXPECT_NEAR(gl.x, c.expectedGL.x, 1e-3);
    EXPECT_NEAR(gl.y, c.expectedGL.y, 1e-3);
    // The way back must undo the mapping, which catches a scale or bar offset applied in one
    // direction only.
    const Vec2 back = h.director().convertToUI(gl);
    EXPECT_NEAR(back.x, c.view.x, 1e-3);
    EXPECT_NEAR(back.y, c.view.y, 1e-3);
}

// ShowAll takes the smaller of the two axis ratios as the scale and centres the picture. In
// pillarBox the ratios are 2048 / 768 and 1024 / 1024, so the scale is 1 and (2048 - 768) / 2 =
// 640 pixels stay free on each side: view x 640 is design x 0, and y 512 flips to 1024 - 512 =
// 512.
INSTANTIATE_TEST_SUITE_P(
    ShowAll, ConvertToGL,
    ::testing::Values(ViewCase{"sameSizeFlipsY", {768, 1024}, {768, 1024}, {0, 0}, {0, 1024}},
                      ViewCase{"doubleScale", {1536, 2048}, {768, 1024}, {300, 2048}, {150, 0}},
                      // A wide frame: scale 1, 640-pixel bars left and right.
                      ViewCase{"pillarBox", {2048, 1024}, {768, 1024}, {640, 512}, {0, 512}},
                      ViewCase{
                          "pillarBoxRightEdge", {2048, 1024}, {768, 1024}, {1408, 0}, {768, 1024}},
                      // A tall frame: scale 1, 200-pixel bars top and bottom.
                      ViewCase{"letterBox", {768, 1424}, {768, 1024}, {384, 200}, {384, 1024}},
                      ViewCase{"letterBoxBottom", {768, 1424}, {768, 1024}, {0, 1224}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Director, DesignSizeFollowsTheFrameUntilSet) {
    salon::test::Harness h({1536, 1024});
    EXPECT_EQ(h.director().getWinSize(), Size(1536, 1024));
    EXPECT_EQ(Scene::create()->getContentSize(), Size(1536, 1024));
}

// A layer that replaces the scene from its touch handler and records what it saw.
class Replacer : public Layer {
public:
    static Replacer* create(Scene* next, std::vector<std::string>* log) {
        auto* l = new Replacer(next, log);
        // The pool gives up its reference later, so the caller must add the layer to a parent
        // before then.
        l->autorelease();
        return l;
    }
    ~Replacer() override { m_log->push_back("destroyed"); }
    void onTouchesBegan(const std::vector<Touch*>&) override {
        Director& d = Engine::current().director();
        d.replaceScene(m_next.get());
        // The handler finishes on the old scene.
        m_log->push_back(d.getRunningScene() == getParent() ? "still-old" : "switched-early");
    }
    void onExit() override {
        m_log->push_back("exit");
        Layer::onExit();
    }
    void cleanup() override {
        m_log->push_back("cleanup");
        Layer::cleanup();
    }

private:
    Replacer(Scene* next, std::vector<std::string>* log) : m_next(next), m_log(log) {
        setTouchEnabled(true);
    }
    // Keeps the next scene alive: it is in no tree yet, and a frame passes before the touch asks
    // for it.
    RefPtr<Scene> m_next;
    // Borrowed. The log must outlive the layer, whose destructor still writes to it.
    std::vector<std::string>* m_log;
};

TEST(Director, ReplacingFromATouchHandlerSwitchesAtTheNextFrame) {
    salon::test::Harness h;
    std::vector<std::string> log;
    Scene* first = Scene::create();
    Scene* second = Scene::create();
    first->addChild(Replacer::create(second, &log));
    h.runScene(first);
    h.stepFrames(1);

    h.touchDown(100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"still-old"}));
    EXPECT_EQ(h.runningScene(), first);
    h.stepFrames(1);
    EXPECT_EQ(h.runningScene(), second);
    // One step does the whole change: the old scene exits, is cleaned up and is then released,
    // layer included.
    EXPECT_EQ(log, (std::vector<std::string>{"still-old", "exit", "cleanup", "destroyed"}));
    EXPECT_EQ(h.director().sceneCount(), 1u);
    // The second scene has no layers, so zero shows that the old layer's registration went with
    // it.
    EXPECT_EQ(h.engine().touchDispatcher().handlerCount(), 0u);
}

TEST(Director, FrameOrderInputThenQueueThenTickAndJournalTime) {
    salon::test::Harness h;
    std::vector<std::string> order;
    struct Recorder : Layer {
        std::vector<std::string>* order = nullptr;
        void onTouchesBegan(const std::vector<Touch*>&) override { order->push_back("touch"); }
        void onBackKey() override { order->push_back("back"); }
    };
    auto* layer = new Recorder();
    layer->autorelease();
    layer->order = &order;
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    Scene* scene = Scene::create();
    scene->addChild(layer);
    h.runScene(scene);
    layer->schedule("tick", [&](float) { order.push_back("tick"); });

    // The queue is filled before the key and the touch are sent, so the expected order comes from
    // the frame's own phases and not from the order of these calls.
    h.engine().mainThreadQueue().post([&] { order.push_back("queued"); });
    h.director().sendBackKey();
    h.director().queueTouches(TouchPhase::Began, {TouchPoint{0, {10, 10}}});
    h.stepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"back", "touch", "queued", "tick"}));
    EXPECT_EQ(h.engine().journal().frame(), 1u);
    EXPECT_NEAR(h.engine().journal().time(), 1.0 / 60.0, 1e-12);
    h.stepSeconds(1.0);
    // One frame above and 60 in this second make 61.
    EXPECT_EQ(h.director().frameCount(), 61u);
}

TEST(Director, PushAndPopKeepTheCoveredScene) {
    salon::test::Harness h;
    Scene* root = Scene::create();
    Scene* top = Scene::create();
    h.runScene(root);
    h.director().pushScene(top);
    h.stepFrames(1);
    EXPECT_EQ(h.runningScene(), top);
    // The covered scene stops running but the stack still holds it, so the plain pointer stays
    // usable until the pop.
    EXPECT_FALSE(root->isRunning());
    h.director().popScene();
    h.stepFrames(1);
    EXPECT_EQ(h.runningScene(), root);
    EXPECT_TRUE(root->isRunning());
}

TEST(Director, StoppedAnimationRunsNoFramesAndEndReleasesScenes) {
    salon::test::Harness h;
    h.runScene(Scene::create());
    h.director().stopAnimation();
    // Steps taken while stopped are dropped, not saved up: the one after startAnimation brings the
    // count to 1, not 4.
    h.stepFrames(3);
    EXPECT_EQ(h.director().frameCount(), 0u);
    h.director().startAnimation();
    h.stepFrames(1);
    EXPECT_EQ(h.director().frameCount(), 1u);
    h.director().end();
    EXPECT_EQ(h.runningScene(), nullptr);
    EXPECT_TRUE(h.director().hasEnded());
}

} // namespace
