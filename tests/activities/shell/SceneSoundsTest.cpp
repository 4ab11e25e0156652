// Loop sounds once per stay, lines once per hold, and the loops a scene leaves behind.
#include "support/ActivityFixture.h"

#include "activities/dressup/DressUp_6Info.h"
#include "activities/shell/HoldLine.h"
#include "activities/shell/LoopSound.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h"
#include "host/GoogleAnalytics.h"
#include "screens/LevelScreen.h"

#include <gtest/gtest.h>

namespace {

using salon::test::ActivityTest;

const ActivitySceneInfo kRow = salon::test::rowNamed(kDressUp_6Info, "SoundFixture");

// A frame without a strip; records what its late-node hook found in place.
class SoundFixture : public ActivityScene {
public:
    SoundFixture() : ActivityScene(kRow) {}
    static engine::Scene* scene() { return sceneWith<SoundFixture>(); }

    bool snowBeforeLateNodes = false;
    bool analyticsBeforeLateNodes = false;

protected:
    void addNodesAfterAmbient() override {
        for (engine::Node* n : getChildren()) {
            const auto* p = dynamic_cast<engine::ParticleSystem*>(n);
            snowBeforeLateNodes |= p && p->file() == "snow_partical1.plist";
            analyticsBeforeLateNodes |= dynamic_cast<GoogleAnalytics*>(n) != nullptr;
        }
    }
};

class SceneSounds : public ActivityTest<SoundFixture> {};

TEST_F(SceneSounds, LateNodesFollowTheAmbientSnowAndPrecedeTheAnalyticsNode) {
    EXPECT_TRUE(scene->snowBeforeLateNodes);
    EXPECT_FALSE(scene->analyticsBeforeLateNodes);
}

TEST_F(SceneSounds, ALoopStartsOncePerStayAndEveryMoveOutsideStopsTheEffects) {
    LoopSound cream("apply cream.mp3");
    for (const bool inside : {true, true, true, false, false, true}) {
        cream.stay(*scene, inside);
        EXPECT_EQ(cream.on(), inside);
    }
    EXPECT_EQ(plays("apply cream.mp3"), 2);
    EXPECT_TRUE(looping("apply cream.mp3"));
    // Each move outside stopped everything, as the end of a touch does.
    int stops = 0;
    for (std::size_t at = 0;
         (at = harness().journalText().find("effect-stop-all", at)) != std::string::npos; ++at) {
        ++stops;
    }
    EXPECT_EQ(stops, 2 + 1); // and once at creation
    cream.clear();
    EXPECT_FALSE(cream.on());
}

TEST_F(SceneSounds, ALineIsSaidOncePerHold) {
    HoldLine line("aha face pack.mp3");
    line.say();
    line.say();
    EXPECT_EQ(plays("aha face pack.mp3"), 1);
    line.clear();
    line.say();
    EXPECT_EQ(plays("aha face pack.mp3"), 2);
}

TEST_F(SceneSounds, LeavingStopsTheLoopsStillPlayingAndNothingElse) {
    scene->playLoop("shower.mp3");
    scene->stopAllSounds();
    const unsigned steam = scene->playLoop("steam.mp3");
    const unsigned towel = scene->playLoop("towel rub.mp3");
    // A line the scene was saying is left to finish.
    const unsigned line = audio().playEffect("good job.mp3", false);
    const std::size_t before = harness().journalText().size();
    back();
    frames(1);
    EXPECT_EQ(screenName(), "LevelScreen");
    EXPECT_FALSE(playing("steam.mp3"));
    EXPECT_FALSE(playing("towel rub.mp3"));
    EXPECT_TRUE(playing("good job.mp3"));
    // Each loop stopped shows in the journal by its id, as a run reader sees it.
    const std::string left = harness().journalText().substr(before);
    const auto stopped = [&left](unsigned id) {
        return left.find(R"("ev":"effect-stop","id":)" + std::to_string(id) + "}") !=
               std::string::npos;
    };
    EXPECT_TRUE(stopped(steam)) << left;
    EXPECT_TRUE(stopped(towel)) << left;
    EXPECT_FALSE(stopped(line)) << left;
}

TEST_F(SceneSounds, MoreLoopsThanItKeepsStillStopTheLatest) {
    // Past the capacity only the oldest are forgotten; the latest stop on leaving.
    const char* const files[] = {"shower.mp3",  "steam.mp3", "towel rub.mp3",
                                 "comb.mp3",    "dryer.mp3", "curly.m4a",
                                 "scissor.mp3", "rasor.mp3", "HairGrowth.mp3"};
    for (const char* f : files) {
        scene->playLoop(f);
    }
    back();
    frames(1);
    for (std::size_t i = 1; i < std::size(files); ++i) {
        EXPECT_FALSE(playing(files[i])) << files[i];
    }
}

} // namespace
