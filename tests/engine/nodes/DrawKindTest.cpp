/*
 * Checks that nodes report their own class correctly through drawKind(), customDrawing() and
 * passesLookOn(). A table makes nodes in the various ways the engine offers, and a single
 * parameterised test compares their answers with what dynamic_cast finds. A new class that is
 * drawn in its own way needs a row in the table, and a new kind also needs a branch in the test.
 */
#include "engine/display/CustomDrawing.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/transitions/TransitionFades.h"
#include "engine/transitions/TransitionFlip.h"
#include "engine/transitions/TransitionPageTurn.h"
#include "engine/transitions/TransitionProgress.h"
#include "engine/transitions/TransitionSlides.h"
#include "engine/transitions/TransitionTiles.h"
#include "engine/transitions/TransitionZooms.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

using namespace engine;

namespace {

// A game's own picture class: it is drawn as the sprite it is.
class Badge : public Sprite {
public:
    // Needed because the inherited Sprite::create would make a plain Sprite, and the subclass
    // would go untested.
    static Badge* create() {
        auto* badge = new Badge();
        badge->autorelease();
        return badge;
    }
};

// The name labels the test; make receives a fresh scene, which only the transitions use, as the
// scene they lead to.
struct Made {
    const char* name;
    std::function<Node*(Scene* next)> make;
};

// Every engine class a renderer draws differently, each way it is made, and plain ones.
const Made kMade[] = {
    {"Node", [](Scene*) { return Node::create(); }},
    {"Layer", [](Scene*) { return Layer::create(); }},
    {"Scene", [](Scene*) { return Scene::create(); }},
    {"Sprite", [](Scene*) { return Sprite::create(); }},
    {"Sprite subclass", [](Scene*) { return Badge::create(); }},
    {"LayerColor",
     [](Scene*) {
         return LayerColor::create({1, 2, 3, 4});
     }},
    {"LayerColor sized",
     [](Scene*) {
         return LayerColor::create({1, 2, 3, 4}, 10.f, 20.f);
     }},
    {"snow", [](Scene*) { return ParticleSystem::createSnow(10); }},
    {"particles", [](Scene*) { return ParticleSystem::createWithConfig({}); }},
    {"Menu", [](Scene*) { return Menu::create(); }},
    {"MenuItem", [](Scene*) { return MenuItem::create(); }},
    {"MenuItemImage", [](Scene*) { return MenuItemImage::create("none.png", "", {}); }},
    {"CrossFade", [](Scene* s) { return TransitionCrossFade::create(1.f, s); }},
    {"Fade", [](Scene* s) { return TransitionFade::create(1.f, s); }},
    {"FadeTiles",
     [](Scene* s) { return TransitionFadeTiles::create(1.f, s, TransitionFadeTiles::Sweep::Up); }},
    {"Flip", [](Scene* s) { return TransitionFlip::create(1.f, s, TransitionFlip::Axis::X); }},
    {"JumpZoom", [](Scene* s) { return TransitionJumpZoom::create(1.f, s); }},
    {"MoveIn",
     [](Scene* s) { return TransitionMoveIn::create(1.f, s, TransitionMoveIn::From::Left); }},
    {"PageTurn", [](Scene* s) { return TransitionPageTurn::create(1.f, s); }},
    {"Progress",
     [](Scene* s) {
         return TransitionProgress::create(1.f, s, TransitionProgress::Shape::RadialCW);
     }},
    {"RotoZoom", [](Scene* s) { return TransitionRotoZoom::create(1.f, s); }},
    {"ShrinkGrow", [](Scene* s) { return TransitionShrinkGrow::create(1.f, s); }},
    {"SlideIn",
     [](Scene* s) { return TransitionSlideIn::create(1.f, s, TransitionSlideIn::From::Top); }},
    {"Split",
     [](Scene* s) { return TransitionSplit::create(1.f, s, TransitionSplit::Strips::Rows); }},
    {"TurnOffTiles", [](Scene* s) { return TransitionTurnOffTiles::create(1.f, s); }},
};

class DrawKind : public ::testing::TestWithParam<Made> {
protected:
    // A new harness for each row, so no scene or node carries over from one to the next.
    salon::test::Harness h;
};

// A renderer trusts the kind to static_cast the node and the flag to hand the look on:
// both must say exactly what the node's class is.
TEST_P(DrawKind, SaysWhatTheNodeIs) {
    // A scene is already running when the node is made, so the transitions are built with one in
    // place.
    h.runScene(Scene::create());
    Node* node = GetParam().make(Scene::create());
    ASSERT_NE(node, nullptr);
    // Nodes that match none of the casts below, such as a plain Node or Layer, must report None.
    // The order matters for a class that fits two of them: a Sprite that also draws for itself is
    // expected to say Sprite, not Custom.
    Node::DrawKind expected = Node::DrawKind::None;
    if (dynamic_cast<Sprite*>(node)) {
        expected = Node::DrawKind::Sprite;
    } else if (dynamic_cast<LayerColor*>(node)) {
        expected = Node::DrawKind::LayerColor;
    } else if (dynamic_cast<ParticleSystem*>(node)) {
        expected = Node::DrawKind::ParticleSystem;
    } else if (dynamic_cast<CustomDrawing*>(node)) {
        expected = Node::DrawKind::Custom;
    }
    EXPECT_EQ(node->drawKind(), expected);
    // Independent of the kind: the node must hand out itself as a CustomDrawing if it is one, and
    // null if it is not.
    EXPECT_EQ(node->customDrawing(), dynamic_cast<CustomDrawing*>(node));
    // True for Menu, MenuItem and whatever derives from them, and false for the rest, transitions
    // included.
    EXPECT_EQ(node->passesLookOn(), dynamic_cast<Menu*>(node) || dynamic_cast<MenuItem*>(node));
}

INSTANTIATE_TEST_SUITE_P(EngineNodes, DrawKind, ::testing::ValuesIn(kMade),
                         [](const ::testing::TestParamInfo<Made>& info) {
                             // Test names may not contain spaces, so only letters and digits are
                             // kept: "LayerColor sized" becomes "LayerColorsized". Two rows must
                             // still differ after that, or gtest rejects the duplicate.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c) {
                                 // The cast is needed because isalnum is undefined for negative
                                 // values, which a plain char can hold.
                                 if (std::isalnum(static_cast<unsigned char>(*c))) {
                                     name += *c;
                                 }
                             }
                             return name;
                         });

} // namespace
