// A small activity made the way a new one is made on the kit, and a second tool added to it
// the way a new tool is: each part below stands for the file it would be in
// src/activities/nail_bar/. It is played as the player would play it.
#include "support/ActivityFixture.h"

#include "activities/shell/ActivitySceneInfo.h"
#include "activities/shell/Boxes.h"
#include "activities/shell/CarriedTool.h"
#include "activities/shell/HoldLine.h"
#include "activities/shell/TapTool.h"
#include "activities/shell/ToolDef.h"
#include "activities/shell/ToolGroup.h"
#include "activities/shell/ToolShelf.h"
#include "activities/shell/ToolStripScene.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/QelSound.h"

#include <gtest/gtest.h>

#include <array>

// --- NailBar_7Info.h: the frame's row ----------------------------------------------------
inline constexpr ActivitySceneInfo kNailBar_7Info{
    .className = "NailBar_7",
    .spokenLine = "Makeover.mp3",
    .background = "MakeOver_bg.png",
    .analyticsName = "Nail_Bar_7",
    .touchEnableDelay = 4.0f,
    .stripPages = 1,
    .stripZOrder = 6,
    .hasBurst = true,
    .burstZOrder = 100,
    .soundClick = false,
    .hidesSettingsWhileDragging = true,
    .panelMenusStartAtOrigin = false,
    .settingsScalePerAxis = false,
};

namespace nail_bar {

// --- NailBarTools.h: the table -----------------------------------------------------------
// Adding a tool: one enum row and one table row (Bottle is the added one).
enum ToolRow : int { Brush, Bottle, kToolRows };

inline constexpr std::array<ToolDef, kToolRows> kTools{{
    {.page = 1, .stripImage = "pimpals_dot_cream_brush.png", .home = {300, 160}},
    {.page = 1, .stripImage = "pimpals_dot_cream_bottel.png", .home = {500, 160}},
}};
inline constexpr engine::Vec2 kNailAt{384, 600};
inline constexpr int kStrokes = 3;

// --- NailBarState.h: what the groups share -----------------------------------------------
struct State {
    engine::Sprite* nail = nullptr;
    int colour = 1;
    int strokes = 0;
};

// --- Polish.h/.cpp: the group and its Tool classes -----------------------------------------
class Polish final : public ToolGroup {
public:
    Polish(ToolStripScene& scene, State& state) : m_brush(scene, state), m_bottle(state) {}

    // Adding a tool: one more line here, in the order a touch tests them.
    void addTo(ToolShelf& shelf) override {
        shelf.add(m_brush);
        shelf.add(m_bottle);
    }

private:
    // Carried over the nail: every move on it is a stroke, and the third completes.
    class Brush final : public CarriedTool {
    public:
        Brush(ToolStripScene& scene, State& state)
            : CarriedTool(nail_bar::Brush, scene), m_state(state) {}
        Lift lift(const engine::Vec2& p) override {
            pickUp(p);
            return Lift::Taken;
        }
        void drag(const engine::Vec2& p) override {
            follow(p);
            if (!Boxes::holds(m_state.nail, p)) {
                return;
            }
            m_line.say();
            if (++m_state.strokes == kStrokes) {
                scene().create_complete_particle();
            }
        }
        void release() override {
            m_line.clear();
            putBack();
        }

    private:
        State& m_state;
        HoldLine m_line{"aha face pack.mp3"};
    };

    // Adding a tool: the class. Tapped, it takes the next colour.
    class Bottle final : public TapTool {
    public:
        explicit Bottle(State& state) : TapTool(nail_bar::Bottle), m_state(state) {}
        Lift lift(const engine::Vec2&) override {
            QelSound::playEffect(CarriedTool::kPickSound);
            m_state.colour = m_state.colour % 5 + 1;
            return Lift::Taken;
        }

    private:
        State& m_state;
    };

    Brush m_brush;
    Bottle m_bottle;
};

} // namespace nail_bar

// --- NailBar_7.h/.cpp: the scene -----------------------------------------------------------
class NailBar_7 : public ToolStripScene {
public:
    static engine::Scene* scene() { return sceneWith<NailBar_7>(); }

    NailBar_7()
        : ToolStripScene(kNailBar_7Info,
                         {.finishOrder = {FinishStep::StopSounds, FinishStep::ShowSettings,
                                          FinishStep::EndStrip, FinishStep::Release}}),
          m_polish(*this, m_state) {
        useTools(nail_bar::kTools, {&m_polish});
    }

    const nail_bar::State& state() const { return m_state; }

protected:
    void initActivityState() override { m_state = nail_bar::State{}; }
    void character_design(int character) override {
        (void)character;
        m_state.nail = stage().sprite(this, "Dummy.png", nail_bar::kNailAt, 5, {0.3f, 0.3f});
    }

private:
    nail_bar::State m_state;
    nail_bar::Polish m_polish;
};

// ActivityList.cpp would list &NailBar_7::scene; the select screen needs its icon.

namespace {

using nail_bar::kTools;
using salon::test::ActivityFixture;

struct NailBar : ActivityFixture<NailBar_7> {
    engine::Vec2 home(nail_bar::ToolRow row) const {
        return kTools[static_cast<std::size_t>(row)].home;
    }
};

TEST(NewActivity, TheBrushIsCarriedOverTheNailAndTheThirdStrokeCompletes) {
    NailBar t;
    EXPECT_EQ(t.screenName(), "NailBar_7");
    t.down(t.home(nail_bar::Brush));
    EXPECT_EQ(t.heldRow(), nail_bar::Brush);
    EXPECT_EQ(t.plays(CarriedTool::kPickSound), 1);
    t.moves({{384, 590}, {386, 600}});
    EXPECT_FALSE(t.scene->settingButton()->isVisible());
    EXPECT_EQ(t.bursts(), 0);
    t.move({384, 610});
    EXPECT_EQ(t.bursts(), 1);
    EXPECT_EQ(t.plays("aha face pack.mp3"), 1); // once per hold
    t.up({384, 610});
    EXPECT_EQ(t.scene->state().strokes, nail_bar::kStrokes);
    EXPECT_EQ(t.heldRow(), ToolShelf::kNone);
    EXPECT_TRUE(t.scene->settingButton()->isVisible());
    EXPECT_EQ(t.scene->tools().sprite(nail_bar::Brush)->getPosition(),
              t.window(t.home(nail_bar::Brush)));
}

TEST(NewActivity, TheAddedBottleIsTappedAndStaysOnItsPage) {
    NailBar t;
    t.down(t.home(nail_bar::Bottle));
    t.move({384, 600});
    t.up({384, 600});
    EXPECT_EQ(t.scene->state().colour, 2);
    EXPECT_EQ(t.scene->state().strokes, 0);
    EXPECT_EQ(t.scene->tools().sprite(nail_bar::Bottle)->getPosition(),
              t.window(t.home(nail_bar::Bottle)));
    EXPECT_TRUE(t.warnings().empty());
}

} // namespace
