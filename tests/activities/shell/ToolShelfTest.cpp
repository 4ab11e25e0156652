// The tool table made into strip pictures, the tool under a finger, the held tool and
// its way home, driven through a small strip activity.
#include "support/ActivityFixture.h"

#include "activities/makeover/MakeOver_1Info.h"
#include "activities/shell/Tool.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using salon::test::ActivityTest;

const ActivitySceneInfo kRow = salon::test::rowNamed(kMakeOver_1Info, "ShelfFixture");

enum Row : int { Plate, Brush, Bottle, Lower, Upper, Towel, kRows };

// Pictures of the pack whose sizes are known: "setting.png" and "level.png" are the
// settings buttons, "Dummy.png" the invisible hit shape.
constexpr std::array<ToolDef, kRows> kTable{{
    {.page = 1, .stripImage = "level.png", .home = {100, 150}},
    {.page = 1,
     .stripImage = "setting.png",
     .heldImage = "level.png",
     .home = {300, 150},
     .z = 21,
     .scale = {1.1f, 1.3f},
     .anchor = {0.65f, 0.8f}},
    {.page = 1, .stripImage = "setting.png", .home = {500, 150}, .z = 500},
    {.page = 2, .stripImage = "setting.png", .home = {300, 150}},
    {.page = 2, .stripImage = "setting.png", .home = {310, 150}, .restZ = ToolDef::kRestAsMade},
    {.page = 2, .stripImage = "setting.png", .home = {600, 150}, .z = 7, .restZ = 9},
}};

// Records what happens to it; `lookOn` lets later tools of the page take the touch over.
class Probe final : public Tool {
public:
    Probe(int row, std::vector<std::string>* seen, bool lookOn = false)
        : Tool(row), m_seen(seen), m_lookOn(lookOn) {}
    Lift lift(const engine::Vec2&) override {
        note("lift");
        showHeld();
        return m_lookOn ? Lift::TakenLookOn : Lift::Taken;
    }
    void drag(const engine::Vec2& p) override {
        note("drag");
        raiseForDrag();
        sprite()->setPosition(p);
    }
    void release() override {
        note("release");
        putBack();
    }
    const engine::Node* grip() const override { return m_grip ? m_grip : Tool::grip(); }
    engine::Node* m_grip = nullptr;

private:
    void note(const char* what) { m_seen->push_back(std::to_string(row()) + " " + what); }
    std::vector<std::string>* m_seen;
    bool m_lookOn;
};

class ShelfFixture : public ToolStripScene {
public:
    ShelfFixture() : ToolStripScene(kRow) {
        useTools(kTable, {});
        // Tested in this order: the lower of the two overlapping page-2 tools first.
        for (Probe* p : {&brush, &bottle, &lower, &upper, &towel}) {
            tools().add(*p);
        }
    }
    // The strip scene's own touch routing: pick on the strip, drag, release.
    static engine::Scene* scene() { return sceneWith<ShelfFixture>(); }

    std::vector<std::string> seen;
    Probe brush{Brush, &seen};
    Probe bottle{Bottle, &seen};
    Probe lower{Lower, &seen, true};
    Probe upper{Upper, &seen};
    Probe towel{Towel, &seen};

protected:
    void panel_2_tool() override {
        // The towel is taken through a hit shape of its own, off its picture.
        towel.m_grip = stage().sprite(this, "Dummy.png", {600, 250}, 5, {0.1f, 0.1f});
    }
};

class ToolShelfTest : public ActivityTest<ShelfFixture> {
protected:
    // Twice as wide as the design: stretching shows.
    ToolShelfTest() : ActivityTest({1536, 1024}) {}
    engine::Sprite* sprite(int row) { return scene->tools().sprite(row); }
    std::string image(int row) { return sprite(row)->imageFile(); }
};

TEST_F(ToolShelfTest, EachPageGetsItsRowsInTableOrder) {
    const auto pictures = [this](int page) {
        std::vector<engine::Node*> found;
        for (engine::Node* n : scene->strip().page(page)->getChildren()) {
            found.push_back(n);
        }
        return found;
    };
    // Drawing order: z-order, then table order.
    EXPECT_EQ(pictures(1),
              (std::vector<engine::Node*>{sprite(Plate), sprite(Brush), sprite(Bottle)}));
    EXPECT_EQ(pictures(2),
              (std::vector<engine::Node*>{sprite(Lower), sprite(Upper), sprite(Towel)}));
    EXPECT_EQ(scene->brush.sprite(), sprite(Brush));
    EXPECT_EQ(sprite(Brush)->getPosition(), engine::Vec2(600, 150));
    EXPECT_FLOAT_EQ(sprite(Brush)->getScaleX(), 2.2f);
    EXPECT_FLOAT_EQ(sprite(Brush)->getScaleY(), 1.3f);
    EXPECT_EQ(sprite(Brush)->getAnchorPoint(), engine::Vec2(0.65f, 0.8f));
    EXPECT_EQ(sprite(Brush)->getZOrder(), 21);
    EXPECT_EQ(sprite(Plate)->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(scene->tools().sprite(kRows), nullptr);
}

TEST_F(ToolShelfTest, ATouchLiftsTheToolUnderItOnThePageInViewAndItGoesHome) {
    // Decoration is never tested; the page-2 tools wait while page 1 is in view.
    tap({100, 150});
    // Where a page-2 tool would lie in its page's space.
    downAt({720, 150});
    upAt({720, 150});
    EXPECT_TRUE(scene->seen.empty());

    down(centreOf(sprite(Brush)));
    EXPECT_EQ(heldRow(), Brush);
    EXPECT_EQ(image(Brush), "level.png");
    EXPECT_EQ(scene->strip().touchMode(), ToolStrip::kModeTool);
    move({384, 600});
    EXPECT_EQ(sprite(Brush)->getZOrder(), 500);
    EXPECT_EQ(sprite(Brush)->getPosition(), window({384, 600}));
    up({384, 600});
    EXPECT_EQ(heldRow(), ToolShelf::kNone);
    EXPECT_EQ(scene->seen, (std::vector<std::string>{"1 lift", "1 drag", "1 release"}));
    // Home: the strip picture, the home point, the put-back z-order.
    EXPECT_EQ(image(Brush), "setting.png");
    EXPECT_EQ(sprite(Brush)->getPosition(), window({300, 150}));
    EXPECT_EQ(sprite(Brush)->getZOrder(), ToolDef::kRestZ);
    // Made at 500, it rests at 5 all the same.
    use(sprite(Bottle), {{384, 600}});
    EXPECT_EQ(sprite(Bottle)->getZOrder(), ToolDef::kRestZ);
}

TEST_F(ToolShelfTest, AToolThatLooksOnHandsTheTouchToALaterOneAndRestZOrdersHold) {
    goToPage(2);
    scene->seen.clear();
    // Both overlapping tools hold the point: the first looks on, the second takes it.
    use(sprite(Lower), {{384, 600}});
    EXPECT_EQ(scene->seen, (std::vector<std::string>{"3 lift", "4 lift", "4 drag", "4 release"}));
    EXPECT_EQ(sprite(Upper)->getZOrder(), ToolDef::kRestZ); // kRestAsMade: made at 5

    // A grip of its own: the picture itself is not where the touch must begin.
    scene->seen.clear();
    tap(centreOf(sprite(Towel)));
    EXPECT_TRUE(scene->seen.empty());
    use(scene->towel.m_grip, {{384, 600}});
    EXPECT_EQ(scene->seen.front(), "5 lift");
    EXPECT_EQ(sprite(Towel)->getZOrder(), 9);
}

TEST_F(ToolShelfTest, ASecondFingerPicksNothingAndDoesNotPage) {
    down(centreOf(sprite(Brush)));
    down(centreOf(sprite(Bottle)), 1);
    EXPECT_EQ(heldRow(), Brush);
    EXPECT_EQ(scene->strip().touchMode(), ToolStrip::kModeTool);
    EXPECT_EQ(scene->seen, std::vector<std::string>{"1 lift"});
    up(centreOf(sprite(Bottle)), 1);
}

TEST(ToolShelf, ARowOutsideTheTableIsRefused) {
    salon::test::Harness h;
    ToolShelf shelf(kTable);
    std::vector<std::string> seen;
    Probe stray(kRows, &seen);
    Probe below(-1, &seen);
    EXPECT_FALSE(shelf.add(stray));
    EXPECT_FALSE(shelf.add(below));
    EXPECT_EQ(h.warnings().size(), 2u);
    EXPECT_EQ(shelf.pick(1, {0, 0}), nullptr);
}

} // namespace
