/*
 * Dumps a small scene to JSON and checks the order of the nodes, their links to parents, their
 * state and their boxes, both local and in the window. A second, separate test checks how the
 * virtual clock turns seconds into frames.
 */
#include "platform/headless/TreeDump.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "platform/headless/VirtualClock.h"
#include "support/Harness.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct GameLayer : Layer {
    // Shows up as cls in the dump, while type still reads Layer.
    std::string className() const override { return "MakeOver_1"; }
};

TEST(TreeDump, ListsNodesInDrawingOrderWithTheirState) {
    salon::test::TempDir dir;
    salon::test::writePng(dir.path(), "face.png", 100, 50);
    // The window is twice the design size set below, yet the expected boxes are in design units.
    salon::test::Harness h({1536, 2048}, {dir.str()});
    h.director().setDesignResolutionSize(768, 1024, ResolutionPolicy::ShowAll);
    Scene* scene = Scene::create();
    auto* layer = new GameLayer();
    layer->autorelease();
    scene->addChild(layer);
    Sprite* face = Sprite::create("face.png");
    face->setPosition(200, 300);
    face->setScaleX(2);
    face->setRotation(90);
    face->setOpacity(128);
    face->setColor({1, 2, 3});
    layer->addChild(face, 1, 42);
    Sprite* below = Sprite::create("missing.png");
    layer->addChild(below, -1);
    layer->setScale(0.5f);

    const auto nodes = engine::dumpTree(scene);
    ASSERT_EQ(nodes.size(), 4u);
    // Scene, then the layer's negative-z child before the layer, then the rest.
    EXPECT_EQ(nodes[0]["type"], "Scene");
    EXPECT_EQ(nodes[1]["image"], "missing.png");
    EXPECT_EQ(nodes[2]["cls"], "MakeOver_1");
    EXPECT_EQ(nodes[2]["type"], "Layer");
    const auto& f = nodes[3];
    EXPECT_EQ(f["parent"], nodes[2]["id"]);
    EXPECT_EQ(nodes[0]["parent"], nullptr);
    EXPECT_EQ(f["type"], "Sprite");
    EXPECT_EQ(f["image"], "face.png");
    EXPECT_EQ(f["tag"], 42);
    EXPECT_EQ(f["z"], 1);
    EXPECT_EQ(f["sx"], 2.0);
    EXPECT_EQ(f["rot"], 90.0);
    EXPECT_EQ(f["opacity"], 128);
    EXPECT_EQ(f["color"], nlohmann::ordered_json::array({1, 2, 3}));
    EXPECT_EQ(f["visible"], true);
    // At scale 2 the 100 x 50 picture is 200 x 50, and the quarter turn makes it 50 x 200. Centred
    // on (200, 300), it starts at (175, 200).
    EXPECT_EQ(f["box"], nlohmann::ordered_json::array({175.0, 200.0, 50.0, 200.0}));
    // The layer halves everything about the window centre (384, 512).
    EXPECT_EQ(f["wbox"], nlohmann::ordered_json::array({279.5, 356.0, 25.0, 100.0}));
    const std::vector<std::string> keys = {"id",      "parent",  "type",  "cls", "image", "x",
                                           "y",       "sx",      "sy",    "rot", "z",     "tag",
                                           "visible", "opacity", "color", "box", "wbox"};
    std::vector<std::string> actual;
    for (const auto& [k, v] : f.items()) {
        actual.push_back(k);
    }
    // Compares the order as well as the names, since ordered_json keeps keys as they were
    // inserted.
    EXPECT_EQ(actual, keys);
}

TEST(VirtualClock, RoundsSecondsUpToWholeFrames) {
    EXPECT_EQ(engine::VirtualClock::framesFor(0.5), 30u);
    EXPECT_EQ(engine::VirtualClock::framesFor(2.5), 150u);
    // At 60 frames a second 0.51 s is 30.6 frames, which rounds up to 31; zero and negative times
    // give no frames.
    EXPECT_EQ(engine::VirtualClock::framesFor(0.51), 31u);
    EXPECT_EQ(engine::VirtualClock::framesFor(0.0), 0u);
    EXPECT_EQ(engine::VirtualClock::framesFor(-1.0), 0u);
}

} // namespace
