// The strip scene's touch router: the began and moved hooks, and the order in which a
// lifted or cancelled finger stops the sounds, shows the settings, ends the strip's touch,
// runs the activity's hook and lets the tool go.
#include "support/ActivityFixture.h"

#include "activities/makeover/MakeOver_1Info.h"
#include "activities/shell/CarriedTool.h"
#include "activities/shell/ToolGroup.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using salon::test::ActivityFixture;

// Records what a strip scene's hooks and its one carried tool see as a touch ends, and compares
// that record with the order set in the options. Router builds the scene and installs a probe that
// describes the loop and the settings button. The scene and the sponge append to one shared list
// of notes, calling the probe at the moment they run, so a step's place in the order shows in the
// text of the notes after it.
const ActivitySceneInfo kRow = salon::test::rowNamed(kMakeOver_1Info, "RouterFixture");

constexpr engine::Vec2 kHome{200, 150};
constexpr std::array<ToolDef, 1> kTable{{{.page = 1, .stripImage = "setting.png", .home = kHome}}};
constexpr const char* kLoop = "shower.mp3";

// What the scene looks like at a moment of the finish, as the test reads it.
using Probe = std::function<std::string()>;

// A carried tool that starts a loop when lifted and notes what it sees when let go.
class Sponge final : public CarriedTool {
public:
    // The 0 is the tool's row in kTable, the number heldRow() reports while it is held. Notes and
    // probe are kept by reference, so both must outlive the sponge.
    Sponge(ToolStripScene& scene, std::vector<std::string>& notes, const Probe& probe)
        : CarriedTool(0, scene), m_notes(notes), m_probe(probe) {}
    Lift lift(const engine::Vec2& p) override {
        pickUp(p);
        // Nothing in release() stops this loop, so whether it still plays there tells if the
        // StopSounds step has already run.
        scene().playLoop(kLoop);
        return Lift::Taken;
    }
    void drag(const engine::Vec2& p) override { follow(p); }
    void release() override {
        // Noted before putBack(), so the probe describes the scene as the earlier steps left it.
        m_notes.push_back("release " + m_probe());
        putBack();
    }

private:
    std::vector<std::string>& m_notes;
    const Probe& m_probe;
};

class Sponges final : public ToolGroup {
public:
    Sponges(ToolStripScene& scene, std::vector<std::string>& notes, const Probe& probe)
        : m_sponge(scene, notes, probe) {}
    void addTo(ToolShelf& shelf) override { shelf.add(m_sponge); }
    Sponge& sponge() { return m_sponge; }

private:
    Sponge m_sponge;
};

class RouterFixture : public ToolStripScene {
public:
    explicit RouterFixture(ToolStripOptions options)
        : ToolStripScene(kRow, std::move(options)), m_sponges(*this, notes, probe) {
        // Called in the body because the base is constructed before m_sponges exists.
        useTools(kTable, {&m_sponges});
    }

    Sponge& sponge() { return m_sponges.sponge(); }
    std::vector<std::string> notes;
    // Calling an empty std::function would throw, so a stub stands here until Router assigns the
    // real one. The sponge refers to this member itself and sees the new probe too.
    Probe probe = [] { return std::string(); };

protected:
    void touchBegan(const engine::Vec2& p, bool onStrip) override {
        notes.push_back(onStrip ? "began on the strip" : "began off the strip");
        ToolStripScene::touchBegan(p, onStrip);
    }
    void touchFinishing(const engine::Vec2& p, bool cancelled) override {
        (void)p;
        notes.push_back(cancelled ? "cancelling" : "ending");
    }
    void touchFinished(const engine::Vec2& p, bool cancelled) override {
        (void)p;
        (void)cancelled;
        // Noted only when the order contains Finished; the tests expect no such note under the
        // default order.
        notes.push_back("finished " + probe());
    }

private:
    // Declared after notes and probe, so it is destroyed before the two members it refers to.
    Sponges m_sponges;
};

struct Router : ActivityFixture<RouterFixture> {
    // The lambda copies options, so it does not depend on the argument's lifetime.
    explicit Router(const ToolStripOptions& options = {})
        : ActivityFixture({768, 1024},
                          [options] { return ActivityScene::sceneWith<RouterFixture>(options); }) {
        // Needs the scene the base has made. The lambda keeps this Router's address and reads the
        // state at each call, not now.
        scene->probe = [this] {
            return std::string(looping(kLoop) ? "loop" : "quiet") + "," +
                   (scene->settingButton()->isVisible() ? "settings" : "no settings");
        };
    }
    // The sponge taken up and moved once, the loop on and the settings hidden.
    void holdSponge() {
        down(kHome);
        move({300, 400});
    }
};

struct OrderCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    FinishOrder order;
    std::vector<std::string> notes; // after the touch began, for a lifted finger
};

class FinishOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(FinishOrderTest, TheStepsRunInTheOrderTheOptionsGive) {
    const OrderCase& c = GetParam();
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "lifted");
        Router r({.finishOrder = c.order});
        r.holdSponge();
        // Unless the loop is on and the settings are hidden beforehand, "quiet" or "settings" in a
        // note would not prove that a step ran.
        ASSERT_TRUE(r.looping(kLoop));
        ASSERT_FALSE(r.scene->settingButton()->isVisible());
        // Drops the "began on the strip" note left by holdSponge().
        r.scene->notes.clear();
        if (cancelled) {
            r.cancel({300, 400});
        } else {
            r.up({300, 400});
        }
        std::vector<std::string> expected = c.notes;
        // Only the first note depends on how the touch ended. Each case must list at least one,
        // since front() on an empty vector is undefined.
        expected.front() = cancelled ? "cancelling" : "ending";
        EXPECT_EQ(r.scene->notes, expected);
        // Every order lets the tool go home.
        EXPECT_EQ(r.heldRow(), ToolShelf::kNone);
        EXPECT_EQ(r.scene->sponge().sprite()->getPosition(), r.window(kHome));
    }
}

using S = FinishStep;
// The steps before Release decide the last note. In TheActivityBetween, Finished precedes
// StopSounds and ShowSettings and so notes "loop,no settings"; both have run by Release, which
// notes "quiet,settings". EndStrip changes neither half of the probe's text.
INSTANTIATE_TEST_SUITE_P(
    Orders, FinishOrderTest,
    ::testing::Values(OrderCase{"ByDefaultTheStripThenTheTool",
                                {S::EndStrip, S::Release},
                                {"ending", "release loop,no settings"}},
                      OrderCase{"SoundsFirst",
                                {S::StopSounds, S::EndStrip, S::Release},
                                {"ending", "release quiet,no settings"}},
                      OrderCase{"SettingsThenStripThenSounds",
                                {S::ShowSettings, S::EndStrip, S::StopSounds, S::Release},
                                {"ending", "release quiet,settings"}},
                      OrderCase{
                          "TheActivityBetween",
                          {S::EndStrip, S::Finished, S::StopSounds, S::ShowSettings, S::Release},
                          {"ending", "finished loop,no settings", "release quiet,settings"}},
                      OrderCase{"ReleaseBeforeTheSounds",
                                {S::Release, S::StopSounds},
                                {"ending", "release loop,no settings"}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

TEST(TouchRouter, ATouchOffTheStripPicksNothingAndOnTheStripTheToolUnderIt) {
    Router r;
    r.down({500, 700});
    EXPECT_EQ(r.heldRow(), ToolShelf::kNone);
    r.up({500, 700});
    r.down(kHome);
    EXPECT_EQ(r.heldRow(), 0);
    // No "release" note appears: the first touch held no tool, and the second finger is still
    // down.
    EXPECT_EQ(r.scene->notes,
              (std::vector<std::string>{"began off the strip", "ending", "began on the strip"}));
    // The held tool follows the finger, above the others, with the settings hidden.
    r.move({400, 300});
    EXPECT_EQ(r.scene->sponge().sprite()->getPosition(), r.window({400, 300}));
    EXPECT_FALSE(r.scene->settingButton()->isVisible());
}

TEST(TouchRouter, ACancelledSwipeLeavesThePageWhereALiftedOneTurnsIt) {
    for (const bool cancelled : {false, true}) {
        Router r;
        // Starts away from kHome, so the finger swipes the strip, 600 points to the left, instead
        // of lifting the sponge.
        r.down({700, 60});
        r.move({400, 60});
        r.move({100, 60});
        if (cancelled) {
            r.cancel({100, 60});
        } else {
            r.up({100, 60});
        }
        // Both endings get the same time, so a cancelled swipe still on page 1 was not merely read
        // too early.
        r.seconds(0.3);
        EXPECT_EQ(r.scene->strip().currentPage(), cancelled ? 1 : 2);
    }
}

} // namespace
