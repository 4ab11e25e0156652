// The software renderer keeps the unchanged start of a frame as a picture and draws only
// the rest over it. Whatever changes between frames, the result must be the frame a
// renderer drawing everything every time makes, pixel for pixel.
#include "FrameCompare.h"
#include "RenderFixture.h"

#include "activities/back_spa/Back_spa_4.h"
#include "activities/dressup/DressUp_6.h"
#include "activities/hair_salon/hair_salon_5.h"
#include "activities/hair_spa/Hair_spa_3.h"
#include "activities/makeover/MakeOver_1.h"
#include "activities/makeup/MakeUp_2.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "support/ActivityFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

namespace {

using salon::render_test::RenderFixture;

// Two canvases drawing the same scene: one keeping what it can, one drawing everything.
class Twins {
public:
    // Size and pixel format are the same for both, so the only thing that can make their pictures
    // differ is the keeping, which is turned off for m_whole.
    Twins(int w, int h)
        : m_kept(w, h, SDL_PIXELFORMAT_RGB888), m_whole(w, h, SDL_PIXELFORMAT_RGB888) {
        m_whole.renderer().setRetained(false);
    }
    // Lets a test read the counters of the keeping renderer or take its device objects away; the
    // other one needs no access.
    engine::sdl::OffscreenCanvas& kept() { return m_kept; }

    // Draws a frame on both; a failure names the frame.
    void same(engine::Node* scene, const std::string& frame) {
        // Time does not move between the two drawings, so both see the same scene. Each call is
        // also one more frame in the history of the keeping canvas, so extra or missing calls
        // change what it has kept.
        const engine::Image a = m_kept.render(scene);
        const engine::Image b = m_whole.render(scene);
        // ASSERT leaves only this function; the caller's loop goes on with the next frame.
        ASSERT_EQ(a.rgba.size(), b.rgba.size());
        // A mean of absolute differences is zero only if no channel of any pixel differs.
        ASSERT_EQ(salon::render_test::meanAbsDiff(a, b), 0.0) << frame;
    }

private:
    engine::sdl::OffscreenCanvas m_kept;
    engine::sdl::OffscreenCanvas m_whole;
};

// The pointers are for reaching the nodes only. The scene's children are drawn in the order they
// were added, so an early one has more of the frame above it than a late one.
struct Scenery {
    engine::Scene* scene = nullptr;
    engine::Sprite* back = nullptr; // opaque, the whole view
    engine::Sprite* low = nullptr;  // drawn early
    engine::LayerColor* veil = nullptr;
    engine::Sprite* middle = nullptr; // half-way up the order
    engine::ParticleSystem* sparks = nullptr;
    engine::Sprite* top = nullptr; // drawn last
};

// Builds a small scene of mixed kinds, with translucent nodes between an opaque back and an opaque
// top, so that a wrong layer underneath would shine through.
Scenery makeScenery(RenderFixture& f) {
    Scenery s;
    s.scene = engine::Scene::create();
    // Red grows by 2 with each column, up to 190, so a kept picture shifted sideways does not
    // match. The alpha is 255 throughout.
    s.back = engine::Sprite::createWithTexture(f.texture("back", 96, 128, [](int x, int y) {
        return static_cast<std::uint32_t>(x * 2) << 24 | static_cast<std::uint32_t>(y * 2) << 16 |
               0x4000ffu;
    }));
    // With the anchor in the corner and a scale of 2, 96 by 128 becomes 192 by 256, exactly the
    // view the tests use.
    s.back->setAnchorPoint({0.f, 0.f});
    s.back->setScale(2.f);
    s.scene->addChild(s.back);
    // A diamond that fades outwards: alpha is 255 at the centre, 175 ten steps away and 0 in the
    // corner, where d = 32 would give -1. The max keeps such a negative value from overwriting the
    // colour bits.
    const auto soft = [](int x, int y) {
        const int d = std::abs(x - 16) + std::abs(y - 16);
        return 0xe0a060u << 8 | static_cast<std::uint32_t>(std::max(0, 255 - d * 8));
    };
    s.low = engine::Sprite::createWithTexture(f.texture("soft", 32, 32, soft));
    s.low->setPosition(50, 60);
    s.scene->addChild(s.low);
    s.veil = engine::LayerColor::create({20, 200, 90, 90}, 120, 80);
    s.veil->setPosition(30, 120);
    s.scene->addChild(s.veil);
    // Alpha 0xc0, so whatever lies under it is part of its own pixels.
    s.middle = engine::Sprite::createWithTexture(f.solid("red", 24, 24, 0xff2020c0u));
    s.middle->setPosition(100, 130);
    s.scene->addChild(s.middle);
    // Start and finish colours differ in alpha, 0.8 to 0, so flowing particles change from frame
    // to frame even where they hardly move.
    engine::ParticleConfig c;
    c.maxParticles = 30;
    c.particleLifespan = 2.f;
    c.sourcePosition = {0.f, 0.f};
    c.sourcePositionVariance = {40.f, 40.f};
    c.speed = 20.f;
    c.angleVariance = 180.f;
    c.startParticleSize = 10.f;
    c.startParticleSizeVariance = 4.f;
    c.startColor = {1.f, 0.8f, 0.4f, 0.8f};
    c.finishColor = {0.4f, 0.4f, 1.f, 0.f};
    c.blendFunc = {0x302, 1};
    // Added last but one, so the top sprite is drawn over the sparks.
    s.sparks = engine::ParticleSystem::createWithConfig(c);
    s.sparks->setTexture(f.texture("soft", 32, 32, soft));
    s.sparks->setPosition(120, 200);
    s.scene->addChild(s.sparks);
    s.top = engine::Sprite::createWithTexture(f.solid("blue", 20, 40, 0x3050ffffu));
    s.top->setPosition(150, 60);
    s.scene->addChild(s.top);
    return s;
}

struct Change {
    const char* name;
    // Takes all three because a change may touch the scene, need a new texture from the fixture or
    // act on the keeping renderer itself.
    std::function<void(Scenery&, RenderFixture&, Twins&)> apply;
};

class RetainedChanges : public ::testing::TestWithParam<Change> {};

// A few still frames (the start is kept), the change, then frames with it in force and
// a few more for the keeping to settle again.
TEST_P(RetainedChanges, FramesMatchARendererKeepingNothing) {
    RenderFixture f({192.f, 256.f});
    Scenery s = makeScenery(f);
    // Otherwise the sparks would alter the frames after the change and hide which change caused a
    // difference; the row "particles flowing" starts them again.
    s.sparks->stopSystem();
    f.run(s.scene);
    Twins twins(192, 256);
    // No frames() here: the scene must stand completely still for the whole frame to be kept.
    for (int i = 0; i < 3; ++i) {
        twins.same(s.scene, "still frame " + std::to_string(i));
    }
    // Shows that something is being kept. If it were not, both canvases would draw everything and
    // the comparisons below would pass without testing anything.
    EXPECT_TRUE(twins.kept().renderer().lastFrameUnchanged());
    // As many commands reused as there are in the frame, so nothing was drawn anew.
    EXPECT_EQ(twins.kept().renderer().lastReusedCommands(),
              twins.kept().renderer().lastCommandCount());
    GetParam().apply(s, f, twins);
    // The first comparison comes right after the change, before time moves, when the kept picture
    // is out of date; the later ones follow a main loop step each.
    for (int i = 0; i < 4; ++i) {
        twins.same(s.scene, std::string(GetParam().name) + ", frame " + std::to_string(i));
        f.frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RetainedChanges,
                         ::testing::
                             Values(
                                 Change{"nothing", [](Scenery&, RenderFixture&, Twins&) {}},
                                 Change{"bottom moved", [](Scenery& s, RenderFixture&,
                                                           Twins&) { s.back->setPositionX(-3); }},
                                 Change{"middle moved",
                                        [](Scenery& s, RenderFixture&, Twins&) {
                                            // A half pixel, so the sprite's edges are not on whole
                                            // pixels any more.
                                            s.middle->setPosition(101.5f, 128);
                                        }},
                                 Change{"top tinted",
                                        [](Scenery& s, RenderFixture&, Twins&) {
                                            s.top->setColor({255, 120, 40});
                                        }},
                                 Change{"low faded", [](Scenery& s, RenderFixture&,
                                                        Twins&) { s.low->setOpacity(100); }},
                                 Change{"veil recoloured",
                                        [](Scenery& s, RenderFixture&, Twins&) {
                                            s.veil->setColor({200, 20, 20});
                                        }},
                                 Change{"middle hidden",
                                        [](Scenery& s, RenderFixture&, Twins&) {
                                            s.middle->setVisible(false);
                                        }},
                                 Change{"middle raised to the top",
                                        [](Scenery& s, RenderFixture&, Twins&) {
                                            // The picture's content stays the same and only the
                                            // order changes, so the commands after the old place
                                            // move up by one.
                                            s.scene->reorderChild(s.middle, 9);
                                        }},
                                 Change{"low removed", [](Scenery& s, RenderFixture&,
                                                          Twins&) { s.low->removeFromParent(); }},
                                 Change{"child added under the middle",
                                        [](Scenery& s, RenderFixture& f, Twins&) {
                                            engine::Sprite* extra =
                                                engine::Sprite::createWithTexture(
                                                    f.solid("green", 30, 10, 0x20ff20ffu));
                                            extra->setPosition(90, 90);
                                            // Order -1 puts it before the siblings added with the
                                            // default order, the back included, so the commands
                                            // after it all move by one place.
                                            s.scene->addChild(extra, -1);
                                        }},
                                 Change{"texture swapped",
                                        [](Scenery& s, RenderFixture& f, Twins&) {
                                            // Same size and place as the old texture, so only the
                                            // texture itself tells the two frames apart.
                                            s.middle->setTexture(
                                                f.solid("yellow", 24, 24, 0xffff00ffu));
                                        }},
                                 Change{"texture rect",
                                        [](Scenery& s, RenderFixture&, Twins&) {
                                            s.low->setTextureRect({4, 4, 20, 20});
                                        }},
                                 Change{
                                     "turned",
                                     [](Scenery& s, RenderFixture&, Twins&) {
                                         s.middle->setRotation(33);
                                     }},
                                 Change{
                                     "mirrored",
                                     [](Scenery& s, RenderFixture&,
                                        Twins&) { s.top->setFlipX(true); }},
                                 Change{"moving and turning",
                                        [](Scenery& s, RenderFixture&, Twins&) {
                                            // These act through the main loop, so frame 0 still
                                            // shows the old state and the movement starts with
                                            // frame 1.
                                            s.middle->runAction(engine::RepeatForever::create(
                                                engine::RotateBy::create(1, 90)));
                                            s.low->runAction(engine::MoveBy::create(1, {30, 10}));
                                        }},
                                 Change{"particles flowing",
                                        [](Scenery& s, RenderFixture&, Twins&) {
                                            s.sparks->resetSystem();
                                        }},
                                 Change{
                                     "device lost",
                                     [](Scenery&, RenderFixture&,
                                        Twins&
                                            t) { t.kept().renderer().invalidateDeviceObjects(); }},
                                 Change{"back no longer covers the view",
                                        [](Scenery& s, RenderFixture&, Twins&) {
                                            // 96 * 1.5 = 144 of 192 and 128 * 1.5 = 192 of 256:
                                            // strips at the side and the top are no longer covered
                                            // and have to be cleared again.
                                            s.back->setScale(1.5f);
                                        }}),
                         [](const ::testing::TestParamInfo<Change>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 // Test names may hold only letters, digits and underscores, so
                                 // "low faded" becomes "low_faded".
                                 ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return name;
                         });

// Sparks flow on top every frame, so the picture kept holds everything under them; now and
// then a sprite under them changes, and the kept picture is mended where it did rather than
// drawn again.
TEST(RetainedFrames, AKeptPictureMendedWhereSomethingUnderItChanged) {
    RenderFixture f({192.f, 256.f});
    Scenery s = makeScenery(f);
    // With the top sprite gone, the sparks are the last thing drawn.
    s.top->removeFromParent();
    // Turned, it is drawn as triangles: cut to the mended places they must fill the same
    // pixels with the same samples as drawn whole.
    s.middle->setRotation(27.f);
    // Together with the turn, this puts the edges at places that do not fall on whole pixels,
    // where a different cut would show first.
    s.middle->setScale(1.4f);
    f.run(s.scene);
    Twins twins(192, 256);
    // Set once a changed frame still reuses more than its unchanged start. Equal pictures alone
    // would not show this, since drawing everything anew gives them too.
    bool mended = false;
    for (int i = 0; i < 12; ++i) {
        // Frames 2, 5, 8 and 11 change something under the sparks; the two frames between give the
        // renderer time to keep a picture again.
        if (i % 3 == 2) {
            s.low->setPositionX(s.low->getPositionX() + 2.f);
            // Green goes 180, 150, 120, 90 over the four changes, so it stays within a byte and
            // differs each time.
            s.middle->setColor({255, static_cast<std::uint8_t>(200 - i * 10), 255});
        }
        // Moves the sparks on, so that no two frames are the same and the end of the frame has to
        // be drawn anew.
        f.frames(1);
        twins.same(s.scene, "frame " + std::to_string(i));
        // The low sprite is the second command; more than that came from the kept picture.
        mended = mended || (i % 3 == 2 && twins.kept().renderer().lastReusedCommands() > 2);
    }
    // One such frame is enough; the renderer may choose to draw anew on the others.
    EXPECT_TRUE(mended);
}

// A turned picture whose texels all differ, mended in small places wherever they fall on
// it: a place that only its second triangle reaches must still be filled as the whole
// picture fills it, not from the second triangle's own edge samples.
TEST(RetainedFrames, ATurnedPictureMendedInPiecesKeepsItsSamples) {
    RenderFixture f({192.f, 256.f});
    Scenery s = makeScenery(f);
    s.top->removeFromParent();
    s.middle->setTexture(f.texture("speckled", 24, 24, [](int x, int y) {
        const auto n = static_cast<std::uint32_t>((x * 73 + y * 151) % 256);
        return n << 24 | (255u - n) << 16 | static_cast<std::uint32_t>(x * 10) << 8 | 0xffu;
    }));
    // Turned inside a node stretched one way, it is sheared: drawn as two triangles.
    engine::Node* stretch = engine::Node::create();
    stretch->setScaleX(2.4f);
    stretch->setScaleY(1.3f);
    s.middle->retain();
    s.middle->removeFromParent();
    s.middle->setPosition(45.f, 100.f);
    s.middle->setRotation(31.f);
    stretch->addChild(s.middle);
    s.middle->release();
    s.scene->addChild(stretch);
    s.scene->reorderChild(s.sparks, 20);
    s.low->setScale(0.25f);
    f.run(s.scene);
    f.frames(30); // sparks everywhere
    Twins twins(192, 256);
    // Sparks flow on top, so everything under them is kept; the small sprite under the
    // sheared picture hops across it now and then, and the kept picture is mended there.
    bool mended = false;
    for (int i = 0; i < 300; ++i) {
        if (i % 3 == 2) {
            const int step = i / 3;
            s.low->setPosition(20.f + static_cast<float>(step % 10) * 15.3f,
                               40.f + static_cast<float>(step / 10) * 17.7f);
        }
        f.frames(1);
        twins.same(s.scene, "frame " + std::to_string(i));
        mended = mended || (i % 3 == 2 && twins.kept().renderer().lastReusedCommands() > 2);
    }
    EXPECT_TRUE(mended);
}

// While the whole picture under the sparks moves every frame, keeping it loses each time
// and is given a rest; once it holds still, the kept picture is taken up again within a
// few frames, and every frame is the whole one throughout.
TEST(RetainedFrames, KeepingThatKeepsLosingRestsAndComesBack) {
    RenderFixture f({192.f, 256.f});
    Scenery s = makeScenery(f);
    s.top->removeFromParent();
    s.scene->reorderChild(s.sparks, 20);
    f.run(s.scene);
    f.frames(30); // sparks everywhere
    Twins twins(192, 256);
    for (int i = 0; i < 24; ++i) {
        s.back->setPositionX(static_cast<float>(i % 4) - 2.f);
        f.frames(1);
        twins.same(s.scene, "moving frame " + std::to_string(i));
    }
    s.back->setPositionX(0.f);
    bool back = false;
    for (int i = 0; i < 24; ++i) {
        f.frames(1);
        twins.same(s.scene, "still frame " + std::to_string(i));
        back = back || twins.kept().renderer().lastReusedCommands() > 2;
    }
    EXPECT_TRUE(back);
}

// A new letter-box colour shows at once, though nothing in the scene changed.
TEST(RetainedFrames, AClearColourChangeIsDrawn) {
    // A 32 by 64 design in a 64 by 64 frame leaves bars of 16 on each side, and pixel (1, 1) lies
    // in the left one.
    RenderFixture f({64.f, 64.f}, {32.f, 64.f});
    engine::Scene* scene = engine::Scene::create();
    f.run(scene);
    engine::sdl::OffscreenCanvas canvas(64, 64, SDL_PIXELFORMAT_RGB888);
    // Drawn twice so that the second frame can rest on the first before the colour changes.
    canvas.render(scene);
    canvas.render(scene);
    canvas.renderer().setClearColor({0, 200, 0, 255});
    const engine::Image frame = canvas.render(scene);
    // 200 is 0xc8: the new colour, in the first frame drawn after it was set.
    EXPECT_EQ(salon::render_test::pixelAt(frame, 1, 1), 0x00c800ffu);
}

// Every activity, idle and then with a tool dragged over the girl: the kept start of each
// frame changes as the tool, the girl and the bursts do.
template <class Scene>
engine::Vec2 firstTool(salon::test::ActivityFixture<Scene>& a) {
    // Decided at compile time, because tools() need not exist in scenes not derived from
    // ToolStripScene; the branch not taken is not compiled for them.
    if constexpr (std::is_base_of_v<ToolStripScene, Scene>) {
        return a.centreOf(a.scene->tools().sprite(0));
    } else {
        return {100.f, 60.f}; // the item bar
    }
}

template <class Scene>
void playAndCompare(const char* name) {
    // Fixture and canvases are made anew for each call, so no kept picture passes from one
    // activity to the next.
    salon::test::ActivityFixture<Scene> a;
    Twins twins(768, 1024);
    // Looked up once; the comparisons below all draw this scene.
    engine::Node* scene = a.director().getRunningScene();
    for (int i = 0; i < 4; ++i) {
        a.frames(1);
        twins.same(scene, std::string(name) + " idle " + std::to_string(i));
    }
    // The press has to land on the tool before the moves, which would otherwise drag nothing.
    a.down(firstTool(a));
    for (int i = 0; i < 24; ++i) {
        // x runs from 300 to 507 while y cycles through 500, 507, 514, 521 and 528 and drops back,
        // so the tool leaves places and returns close to them.
        a.move({300.f + static_cast<float>(i * 9), 500.f + static_cast<float>((i % 5) * 7)});
        twins.same(scene, std::string(name) + " drag " + std::to_string(i));
    }
    // Close to the last drag point, (507, 521), so letting go adds no long jump.
    a.up({500, 520});
    for (int i = 0; i < 6; ++i) {
        // Three steps between pictures, 18 in all, to follow what the release sets off with fewer
        // comparisons.
        a.frames(3);
        twins.same(scene, std::string(name) + " after " + std::to_string(i));
    }
}

// The names only label failures. A mismatch in one activity does not keep the later ones from
// being played.
TEST(RetainedFrames, ActivitiesMatchARendererKeepingNothing) {
    playAndCompare<MakeOver_1>("makeover");
    playAndCompare<MakeUp_2>("makeup");
    playAndCompare<Hair_spa_3>("hair spa");
    playAndCompare<Back_spa_4>("back spa");
    playAndCompare<hair_salon_5>("hair salon");
    playAndCompare<DressUp_6>("dress-up");
}

} // namespace
