// Pages 4 and 5: lemon slices and the steamer, the water drops and the towel, perfume.
#include "MakeoverTest.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h"

namespace salon::test {
namespace {

// Plays pages 4 and 5 through simulated touches, then checks sprite positions, tags, the sound log
// and the burst count. On page 4 slices go onto the eyes, steam sends them back to the plate,
// letting go of the steamer brings the drops, and the towel wipes them. The page 5 tests build on
// the same fixture and time the perfume spray after the bottle is let go. Expected points are
// mostly design coordinates passed through window(), and the counts run on within a test, so the
// order of steps matters.
const engine::Vec2 kOverLeftEye{290, 530};
const engine::Vec2 kOverRightEye{540, 610};

class LemonsDropsPerfume : public MakeoverTest {
protected:
    // The history is cleared after the paging, so sounds logged on the way to page 4 do not count
    // towards the exact totals the tests expect.
    void SetUp() override {
        goToPage(4);
        audio().clearHistory();
    }

    // Drags slice k over `path` and lets go.
    void laySlice(int k, const std::vector<engine::Vec2>& path) { use(slice(k), path); }
    void layBothSlices() {
        laySlice(1, {kOverLeftEye, kOverLeftEye});
        laySlice(2, {kOverRightEye, kOverRightEye});
    }
    // A slice has two sprites: the one on the plate and the one worn on the eye. It counts as put
    // back only when the first is at its plate position and the second is both tagged as not
    // placed and parked at {10000, 10000}. k is 1 or 2, while the arrays start at 0.
    bool onPlate(int k) const {
        const engine::Vec2 plate[] = {{125, 170}, {210, 170}};
        return slice(k)->getPosition() == window(plate[k - 1]) &&
               state().eyeLemons[k - 1].sprite->getTag() == makeover::kLemonNotPlaced &&
               state().eyeLemons[k - 1].sprite->getPosition() == window({10000, 10000});
    }
    void steam(const std::vector<engine::Vec2>& path) { use(tool(makeover::Steamer), path); }
    // Wipes along every drop's place with the towel.
    void wipeAll() {
        // The whole path is gathered before the towel is taken up, and it includes the centres of
        // drops already hidden, so one drag passes every drop's place whatever was wiped earlier.
        std::vector<engine::Vec2> path;
        for (int i = 1; i <= makeover::kDrops; ++i) {
            path.push_back(centreOf(state().drops[i - 1]));
        }
        use(tool(makeover::Towel), path);
    }
    // Counts the sprites themselves rather than reading dropsLeft, so a test can check the counter
    // against what is on screen.
    int visibleDrops() const {
        int n = 0;
        for (int i = 1; i <= makeover::kDrops; ++i) {
            n += state().drops[i - 1]->isVisible() ? 1 : 0;
        }
        return n;
    }
};

TEST_F(LemonsDropsPerfume, SlicesSnapOntoTheEyesAndTheSteamTakesThemOffOnce) {
    laySlice(1, {kOverLeftEye, kOverLeftEye});
    // The slice lands on the eye's own point, not under the finger: let go at {290, 530}, it sits
    // at {235, 551}.
    EXPECT_EQ(state().eyeLemons[0].sprite->getPosition(), window({235, 551}));
    EXPECT_EQ(state().eyeLemons[0].sprite->getTag(), makeover::kLemonPlaced);
    EXPECT_EQ(slice(1)->getPosition(), window({10000, 10000}));
    laySlice(2, {kOverRightEye, kOverRightEye});
    EXPECT_EQ(state().eyeLemons[1].sprite->getPosition(), window({470, 560}));
    EXPECT_EQ(plays("selection button.mp3"), 2);
    // The lemons are not dragged tools: the settings stay in view.
    EXPECT_TRUE(scene->settingButton()->isVisible());

    down(centreOf(tool(makeover::Steamer)));
    EXPECT_TRUE(looping("steam.mp3"));
    ASSERT_NE(state().steam, nullptr);
    EXPECT_EQ(state().steam->file(), "steam.plist");
    move({235, 551});
    // The cloud rides 50 design points above the finger: 551 + 50 = 601.
    EXPECT_EQ(state().steam->getPosition(), window({235, 601}));
    // A single move at the left eye sends both slices back, the one on the right eye included.
    EXPECT_TRUE(onPlate(1));
    EXPECT_TRUE(onPlate(2));
    // The plate checks need no frame, but the burst and the completed tag are looked at only after
    // one has run.
    frames(1);
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(tool(makeover::Steamer)->getTag(), makeover::kSteamerCompleted);
    up({235, 551});
    // Letting go arms the steamer again. Without this tag change a later drag could not be told
    // from one that has already completed.
    EXPECT_EQ(tool(makeover::Steamer)->getTag(), makeover::kSteamerMayComplete);
    EXPECT_EQ(tool(makeover::Steamer)->getPosition(), window({418, 231}));
    EXPECT_EQ(state().steam->getPosition(), window({12000, 12000}));
    EXPECT_FALSE(playing("steam.mp3"));
    EXPECT_EQ(bursts(), 1);
}

TEST_F(LemonsDropsPerfume, SteamingOneSliceCompletesAndTakesOnlyThatSliceOff) {
    laySlice(1, {kOverLeftEye, kOverLeftEye});
    // The steamer passes the slice twice and the empty eye: one completion per drag.
    steam({{235, 551}, {470, 560}, {235, 551}});
    EXPECT_TRUE(onPlate(1));
    EXPECT_EQ(bursts(), 1);
    // The second slice is laid after the first steaming, so its own drag must earn a second burst:
    // 1 + 1 = 2.
    laySlice(2, {kOverRightEye, kOverRightEye});
    EXPECT_EQ(state().eyeLemons[1].sprite->getTag(), makeover::kLemonPlaced);
    EXPECT_EQ(state().eyeLemons[1].sprite->getPosition(), window({470, 560}));
    // Lifted on the frame right after the steam reached the slice: still completes.
    steam({{470, 560}});
    EXPECT_TRUE(onPlate(2));
    EXPECT_EQ(bursts(), 2);
}

TEST_F(LemonsDropsPerfume, AnEyeWithASliceTakesNoOther) {
    laySlice(1, {kOverLeftEye, kOverLeftEye});
    down(centreOf(slice(2)));
    moves({kOverLeftEye, kOverLeftEye, kOverLeftEye});
    EXPECT_EQ(state().eyeLemons[1].sprite->getTag(), makeover::kLemonNotPlaced);
    // Refused by the occupied eye, the slice keeps following the finger. It is drawn at 24 while
    // held and at 23 once back on the plate.
    EXPECT_EQ(state().eyeLemons[1].sprite->getPosition(), window(kOverLeftEye));
    EXPECT_EQ(state().eyeLemons[1].sprite->getZOrder(), 24);
    moves({kOverRightEye, kOverRightEye});
    EXPECT_EQ(state().eyeLemons[1].sprite->getPosition(), window({470, 560}));
    up(kOverRightEye);
    EXPECT_EQ(state().eyeLemons[0].sprite->getPosition(), window({235, 551}));
}

TEST_F(LemonsDropsPerfume, ASliceLetGoAwayFromTheEyesGoesBackToThePlate) {
    laySlice(2, {{380, 800}, {400, 820}});
    EXPECT_TRUE(onPlate(2));
    EXPECT_EQ(state().eyeLemons[1].sprite->getZOrder(), 23);
    // Back on the plate it can be laid again.
    laySlice(2, {kOverLeftEye, kOverLeftEye});
    // Slice 2 was laid over the left eye this time. eyeLemons is indexed by slice, not by eye, so
    // its entry is still number 1.
    EXPECT_EQ(state().eyeLemons[1].sprite->getTag(), makeover::kLemonPlaced);
}

TEST_F(LemonsDropsPerfume, TakingUpTheTowelTakesTheSlicesOff) {
    layBothSlices();
    // Pressing the towel is enough; no move is needed. Clearing the slices this way is no
    // completion, hence no burst at the end.
    down(centreOf(tool(makeover::Towel)));
    EXPECT_TRUE(onPlate(1));
    EXPECT_TRUE(onPlate(2));
    up(centreOf(tool(makeover::Towel)));
    // Both eyes take slices again.
    layBothSlices();
    EXPECT_EQ(state().eyeLemons[0].sprite->getTag(), makeover::kLemonPlaced);
    EXPECT_EQ(state().eyeLemons[1].sprite->getTag(), makeover::kLemonPlaced);
    EXPECT_EQ(bursts(), 0);
}

TEST_F(LemonsDropsPerfume, DropsAppearAfterSteamingAndTheTowelWipesThemAll) {
    EXPECT_EQ(visibleDrops(), 0);
    // Released without touching the face: the drops come all the same.
    steam({{600, 900}});
    EXPECT_EQ(visibleDrops(), makeover::kDrops);
    EXPECT_TRUE(state().dropsRunning);
    EXPECT_EQ(state().dropsLeft, makeover::kDrops);

    // Each drop waits 1 to 4 s before its 30-frame animation starts.
    const auto animating = [this] {
        // A drop counts as started once its texture is no longer the waiting picture; each
        // comparison adds 0 or 1.
        int n = 0;
        for (int i = 1; i <= makeover::kDrops; ++i) {
            n += state().drops[i - 1]->getTexture()->file() != "Water_Drop1_animation.png";
        }
        return n;
    };
    // At 0.9 s even the shortest wait of 1 s is not over. At 2.2 s some waits are, and 4.5 s is
    // past the longest, 4 s.
    seconds(0.9);
    EXPECT_EQ(animating(), 0);
    seconds(1.3); // 2.2 s
    EXPECT_GT(animating(), 0);
    EXPECT_LT(animating(), makeover::kDrops);
    seconds(2.3); // 4.5 s
    EXPECT_EQ(animating(), makeover::kDrops);
    ASSERT_NE(state().dropAnimation.get(), nullptr);
    EXPECT_EQ(state().dropAnimation.get()->getFrames().size(), 30u);
    EXPECT_FLOAT_EQ(state().dropAnimation.get()->getDelayPerFrame(), 0.1f);

    // Away from the face the towel is silent but still wipes (drop 11 lies at its edge).
    down(centreOf(tool(makeover::Towel)));
    EXPECT_EQ(tool(makeover::Towel)->getTexture()->file(), "panel_towel.png");
    move({615, 548});
    EXPECT_EQ(tool(makeover::Towel)->getTexture()->file(), "face_towel.png");
    EXPECT_FALSE(state().drops[11 - 1]->isVisible());
    EXPECT_EQ(plays("towel rub.mp3"), 0);
    // Drop 1 lies over the face, so here the rubbing sound must loop, unlike at drop 11.
    move(centreOf(state().drops[0]));
    EXPECT_TRUE(looping("towel rub.mp3"));
    up(centreOf(state().drops[0]));
    EXPECT_EQ(tool(makeover::Towel)->getTexture()->file(), "panel_towel.png");
    EXPECT_EQ(tool(makeover::Towel)->getPosition(), window({615, 233}));

    wipeAll();
    EXPECT_EQ(visibleDrops(), 0);
    EXPECT_EQ(state().dropsLeft, 0);
    EXPECT_EQ(plays("good.mp3"), 1);
    EXPECT_EQ(bursts(), 1);
    EXPECT_FALSE(state().dropsRunning);
    // Wiping the dry face again: nothing.
    wipeAll();
    EXPECT_EQ(plays("good.mp3"), 1);

    // A second steaming brings all 29 back, and wiping them pays again.
    steam({{600, 900}});
    EXPECT_EQ(visibleDrops(), makeover::kDrops);
    wipeAll();
    EXPECT_EQ(plays("good.mp3"), 2);
    EXPECT_EQ(bursts(), 2);
}

TEST_F(LemonsDropsPerfume, LeavingPage4HidesTheDropsAndTakesTheSlicesOff) {
    // Both ways off the page must clean up. The second round comes back from page 5, so it also
    // shows that the stage can be played again.
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "to page 5" : "to page 3");
        goToPage(4);
        laySlice(1, {kOverLeftEye, kOverLeftEye});
        steam({{600, 900}});
        ASSERT_EQ(visibleDrops(), makeover::kDrops);
        left ? swipeLeft() : swipeRight();
        EXPECT_EQ(visibleDrops(), 0);
        EXPECT_FALSE(state().dropsRunning);
        EXPECT_TRUE(onPlate(1));
    }
}

TEST_F(LemonsDropsPerfume, OnlyTheLatestSteamCloudIsKept) {
    steam({{400, 500}});
    steam({{400, 500}});
    const auto clouds = [this] {
        int n = 0;
        for (engine::Node* child : scene->getChildren()) {
            const auto* p = dynamic_cast<engine::ParticleSystem*>(child);
            // Children that are not particle systems give a null p, which is tested before file()
            // is called. && binds tighter than ?:, so the whole condition picks 1 or 0.
            n += p && p->file() == "steam.plist" ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(clouds(), 1);
}

class Perfume : public LemonsDropsPerfume {
protected:
    void SetUp() override {
        // The base set-up must run first: it goes to page 4 and clears the sound history. The
        // history is not cleared again after the step to page 5.
        LemonsDropsPerfume::SetUp();
        goToPage(5);
    }
    // Aims the bottle over the face and lets go; the spray and the bottle's way home
    // take 2 s.
    void spray() {
        use(tool(makeover::PerfumeBottle), {{300, 420}, {270, 450}});
        // Waits a little past the 2 s so that the bottle is home again before the next spray
        // presses it.
        seconds(2.1);
    }
};

TEST_F(Perfume, AnAimedBottleTiltsSpraysAndComesHome) {
    down(centreOf(tool(makeover::PerfumeBottle)));
    EXPECT_EQ(tool(makeover::PerfumeBottle)->getTexture()->file(), "makeover_spery_bottel.png");
    move({300, 420});
    EXPECT_TRUE(state().perfumeShadow->isVisible());
    EXPECT_FALSE(scene->settingButton()->isVisible());
    move({270, 450});
    // The held bottle is drawn 40 above the finger, 450 + 40 = 490, and drops to 470 when let go.
    EXPECT_EQ(tool(makeover::PerfumeBottle)->getPosition(), window({270, 490}));
    EXPECT_TRUE(state().perfumeAimed);
    up({270, 450});
    EXPECT_FALSE(state().perfumeShadow->isVisible());
    EXPECT_EQ(tool(makeover::PerfumeBottle)->getPosition(), window({270, 470}));

    seconds(0.5);
    // The tolerance of one degree allows for the tilt advancing in frame steps.
    EXPECT_NEAR(tool(makeover::PerfumeBottle)->getRotation(), 30.f, 1.f);
    seconds(0.05);
    EXPECT_EQ(plays("perfume spray.mp3"), 1);
    EXPECT_EQ(state().perfumeMist->getPosition(), window({305, 540}));
    seconds(0.3);
    // The mist is parked at a raw position, not one scaled by window() as the steam cloud's is.
    EXPECT_EQ(state().perfumeMist->getPosition(), engine::Vec2(12000, 12000));
    seconds(1.2);
    EXPECT_FLOAT_EQ(tool(makeover::PerfumeBottle)->getRotation(), 0.f);
    EXPECT_EQ(tool(makeover::PerfumeBottle)->getPosition(), window({402, 228}));
    EXPECT_EQ(plays("hey i am looking beautiful again.mp3"), 0);
    EXPECT_EQ(bursts(), 0);
}

TEST_F(Perfume, EveryThirdSprayEarnsTheLineAndTurningBackResetsTheCount) {
    for (int n = 1; n <= 9; ++n) {
        spray();
        EXPECT_EQ(plays("perfume spray.mp3"), n);
        // Integer division gives the expected count: 2 sprays make 0, 5 make 1 and 9 make 3.
        EXPECT_EQ(plays("hey i am looking beautiful again.mp3"), n / 3) << n;
        EXPECT_EQ(bursts(), n / 3) << n;
    }
    spray();
    spray();
    ASSERT_EQ(state().sprayCount, 2);
    // The first strip touch after a spray only clicks; the next swipe pages.
    swipeRight();
    EXPECT_EQ(scene->strip().currentPage(), 5);
    swipeRight();
    ASSERT_EQ(scene->strip().currentPage(), 4);
    EXPECT_EQ(state().sprayCount, 0);
    goToPage(5);
    spray();
    // Had the two sprays before the page change still counted, this one would be the third and the
    // line would play a fourth time.
    EXPECT_EQ(plays("hey i am looking beautiful again.mp3"), 3);
}

TEST_F(Perfume, ABottleLetGoOffTargetReturnsAtOnceWithoutSpraying) {
    use(tool(makeover::PerfumeBottle), {{600, 800}});
    EXPECT_EQ(tool(makeover::PerfumeBottle)->getPosition(), window({402, 228}));
    EXPECT_EQ(tool(makeover::PerfumeBottle)->getTexture()->file(), "spery_panel_bottel.png");
    EXPECT_EQ(tool(makeover::PerfumeBottle)->getZOrder(), 5);
    // An aimed bottle has sprayed by 0.55 s, so one second of silence shows that no spray was
    // started.
    seconds(1.0);
    EXPECT_EQ(plays("perfume spray.mp3"), 0);
    // No spray, so the next swipe pages at once.
    swipeRight();
    EXPECT_EQ(scene->strip().currentPage(), 4);
}

} // namespace
} // namespace salon::test
