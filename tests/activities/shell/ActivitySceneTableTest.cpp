// The frame's creation sequence, checked once per activity scene against its row.
#include "screens/GameFixture.h"

#include "activities/back_spa/Back_spa_4.h"
#include "activities/dressup/DressUp_6.h"
#include "activities/hair_salon/hair_salon_5.h"
#include "activities/hair_spa/Hair_spa_3.h"
#include "activities/makeover/MakeOver_1.h"
#include "activities/makeup/MakeUp_2.h"
#include "base/SharedState.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h"
#include "screens/ActivityFactories.h"
#include "screens/LevelScreen.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>

namespace {

using salon::test::GameFixture;

// The expected values are written out as literals, so a changed name, delay or z-order in a scene
// has to be changed here as well before the tests pass.
struct SceneRow {
    // Builds the scene, and is also compared by address with the select screen's factory list, so
    // it must be the very function that list holds.
    engine::Scene* (*scene)();
    const char* className;
    const char* spokenLine;
    const char* background;
    const char* analyticsName;
    // In seconds from creation, sampled 0.05 s to either side: a delay of 3.2 is checked at 3.15
    // and at 3.25.
    double touchAfter;
    int pages; // 0: no strip
    // Compared only for a scene that has a strip, so the 0 in the DressUp_6 row is never looked
    // at.
    int stripZ;
    int burstZ; // -1: no burst
};

// The order matters: the rows must stand in the order of kActivityFactories, because a later test
// compares the two index by index. The class names must stay unique and free of spaces, since
// GoogleTest uses them to name the cases.
const SceneRow kRows[] = {
    {&MakeOver_1::scene, "MakeOver_1", "Makeover.mp3", "MakeOver_bg.png", "Makeover_1", 4.0, 5, 6,
     100},
    {&MakeUp_2::scene, "MakeUp_2", "MAkeup.mp3", "makeup_background.png", "Makeup_2", 4.0, 5, 70,
     100},
    {&Hair_spa_3::scene, "Hair_spa_3", "Hair Spa.mp3", "hair_spa_bg.png", "Hair_Spa_3", 4.0, 5, 6,
     100},
    {&Back_spa_4::scene, "Back_spa_4", "Back spa.mp3", "Back_spa_background.png", "Back_Spa_4", 4.0,
     3, 6, 1000},
    {&hair_salon_5::scene, "hair_salon_5", "Saloon.mp3", "makeup_background.png", "Hair_Salon_5",
     4.0, 5, 7, -1},
    {&DressUp_6::scene, "DressUp_6", "wow i am looking beautiful.mp3", "DressUp_background.png",
     "Dressup_6", 3.2, 0, 0, 100},
};

class ActivitySceneRow : public ::testing::TestWithParam<SceneRow> {};

// Follows one scene from creation through its intro to two completion bursts. The order counts:
// the sound and host checks look at what creation alone caused, before time moves on and bursts
// add their own effects.
TEST_P(ActivitySceneRow, CreationFollowsTheRow) {
    const SceneRow row = GetParam();
    // 1536 by 2048 reports 768 by 1024; take a window that really stretches.
    GameFixture g({1536, 1024});
    // Looped, so it cannot simply run out and let the silence check below pass without the scene
    // having stopped it.
    g.app.audio->playEffect("play button.mp3", true); // left over from the last screen
    g.run(row.scene());
    auto* scene = g.screen<ActivityScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->className(), row.className);
    EXPECT_EQ(character_no, 1);

    // The old screen's effects stop before the scene's line starts.
    EXPECT_FALSE(g.app.audio->isEffectPlaying("play button.mp3"));
    // Together with the check above this fixes the order: stopping all effects after starting the
    // line would have silenced the line too.
    EXPECT_TRUE(g.app.audio->isEffectPlaying(row.spokenLine));
    EXPECT_TRUE(g.reported(row.analyticsName));
    // Compares the whole list, so a second host call during creation fails as well as a wrong one.
    EXPECT_EQ(g.hostMethods(), std::vector<std::string>{"mainScreenFalse"});

    // The window is twice the design width and exactly the design height, so the centre is (768,
    // 512) and a mix-up of the two axes would show.
    engine::Sprite* bg = scene->background();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->imageFile(), row.background);
    EXPECT_EQ(bg->getZOrder(), 1);
    EXPECT_FLOAT_EQ(bg->getPositionX(), 768);
    EXPECT_FLOAT_EQ(bg->getPositionY(), 512);
    EXPECT_FLOAT_EQ(bg->getScaleX(), 2.27f);
    EXPECT_FLOAT_EQ(bg->getScaleY(), 1.4f);

    // The ambient snow at the top-right corner, above everything.
    engine::ParticleSystem* snow = nullptr;
    // The snow is recognised by its particle file among the scene's direct children, as it is
    // looked up here without an accessor.
    for (engine::Node* n : scene->getChildren()) {
        auto* p = dynamic_cast<engine::ParticleSystem*>(n);
        if (p && p->file() == "snow_partical1.plist") {
            snow = p;
        }
    }
    ASSERT_NE(snow, nullptr);
    EXPECT_EQ(snow->getZOrder(), 5000);
    EXPECT_FLOAT_EQ(snow->getPositionX(), 1536);
    EXPECT_FLOAT_EQ(snow->getPositionY(), 1024);

    // The strip: N transparent pages left of the screen.
    auto* strip = dynamic_cast<ToolStripScene*>(scene);
    // The type itself is part of the row: a scene with 0 pages must not be a ToolStripScene at
    // all.
    EXPECT_EQ(strip != nullptr, row.pages > 0);
    if (strip) {
        engine::LayerColor* container = strip->strip().container();
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->getZOrder(), row.stripZ);
        EXPECT_EQ(static_cast<int>(container->getChildren().size()), row.pages);
        // With 5 pages the container sits at -7680 and its last page at 6144 inside it, so that
        // page starts at -1536, one full window width left of the screen. With 3 pages the sums
        // are -4608 and 3072, which give the same -1536.
        EXPECT_FLOAT_EQ(container->getPositionX(), -768.f * row.pages * 2);
        EXPECT_FLOAT_EQ(container->getContentSize().height, 300);
        // Pages are numbered from 1, so the page count is also the number of the last page.
        EXPECT_FLOAT_EQ(strip->strip().page(row.pages)->getPositionX(),
                        768.f * (row.pages - 1) * 2);
        EXPECT_EQ(container->getOpacity(), 0);
    }

    // The intro: neither the layer nor the settings take touches until the row's delay.
    const double start = g.now();
    g.until(start, row.touchAfter - 0.05);
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_FALSE(scene->settingMenu()->isTouchEnabled());
    g.until(start, row.touchAfter + 0.05);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(scene->settingMenu()->isTouchEnabled());

    // The completion burst at the centre, at the row's z-order (none in the hair salon).
    scene->create_complete_particle();
    // A scene without a burst must take the call quietly: no particle system and no sound.
    if (row.burstZ < 0) {
        EXPECT_EQ(scene->completeParticle(), nullptr);
        EXPECT_EQ(g.app.audio->effectPlays("Sound Particle.m4a"), 0);
    } else {
        engine::ParticleSystem* burst = scene->completeParticle();
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->file(), "ToolFinish_phase1.plist");
        EXPECT_EQ(burst->getParent(), scene);
        EXPECT_EQ(burst->getZOrder(), row.burstZ);
        EXPECT_FLOAT_EQ(burst->getPositionX(), 768);
        // The burst stretches with the window, 2 across and 1 up, instead of using one common
        // ratio.
        EXPECT_FLOAT_EQ(burst->getScaleX(), 2);
        EXPECT_FLOAT_EQ(burst->getScaleY(), 1);
        EXPECT_EQ(g.app.audio->effectPlays("Sound Particle.m4a"), 1);
        // A second burst replaces the pointer; the first stays in the tree.
        scene->create_complete_particle();
        // The pointer follows the newest burst only, so the test keeps its own pointer to the
        // first one to go on checking it.
        EXPECT_NE(scene->completeParticle(), burst);
        EXPECT_EQ(burst->getParent(), scene);
        // Both bursts end long before this, yet stay in the tree for the scene's life.
        g.until(g.now(), 5.0);
        // Inactive but still parented shows that the end of the emission does not remove the
        // system, which keeps both pointers usable here.
        EXPECT_FALSE(burst->isActive());
        EXPECT_EQ(burst->getParent(), scene);
        EXPECT_EQ(scene->completeParticle()->getParent(), scene);
    }
}

INSTANTIATE_TEST_SUITE_P(SixScenes, ActivitySceneRow, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.className); });

// The back key is not held back by the intro that blocks touches: ten frames in, one more frame is
// enough to change the screen, and no button sound is played.
TEST(ActivityScene, BackKeyDuringTheIntroReturnsToTheListAtOnce) {
    for (const SceneRow& row : kRows) {
        // A new game for each row, so the effect count starts from nothing and no earlier scene is
        // left on the director.
        GameFixture g;
        g.run(row.scene());
        g.frames(10);
        g.back();
        g.frames(1);
        EXPECT_EQ(g.screenName(), "LevelScreen") << row.className;
        EXPECT_EQ(g.app.audio->effectPlays("Button_press.m4a"), 0) << row.className;
    }
}

TEST(ActivityScene, EachIconOfTheSelectScreenHasItsActivityInOrder) {
    // These two must stop the test on failure, because the loop below indexes both tables with one
    // counter.
    ASSERT_EQ(kActivityFactories.size(), static_cast<std::size_t>(LevelScreen::kIcons));
    ASSERT_EQ(kActivityFactories.size(), std::size(kRows));
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        EXPECT_EQ(kActivityFactories[i], kRows[i].scene) << kRows[i].className;
    }
    // Activities count from 1 to kIcons; the numbers just outside that range give a null scene
    // instead of reading beyond the table.
    EXPECT_EQ(LevelScreen::activityScene(0), nullptr);
    EXPECT_EQ(LevelScreen::activityScene(LevelScreen::kIcons + 1), nullptr);
}

// The counterpart of the row test, where creation ends with girl 1: a choice made before the scene
// is built must survive it.
TEST(ActivityScene, KeepsAChosenGirl) {
    GameFixture g;
    character_no = 4;
    g.run(MakeOver_1::scene());
    EXPECT_EQ(character_no, 4);
}

} // namespace
