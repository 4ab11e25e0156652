#include "toolkit/QelScroll.h"
#include "toolkit/HolderFixture.h"
#include "toolkit/QelScrollingMenu.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using salon::test::HolderFixture;

// Eleven 60-point buttons, 80 apart, from the base point (100, 140) on a 768-wide window:
// half width (11·60 + 11·80) / 2 = 770, first page x = 870, last page x = 768 - 770 = -2.
// The row's band is y 110..170 for dragging, 80..200 for releasing.
struct ScrollScreen : HolderFixture {
    ScrollScreen() {
        std::vector<engine::MenuItem*> buttons;
        for (int n = 1; n <= 11; ++n) {
            buttons.push_back(button(n, {0, 0}, {60, 60}));
        }
        view = QelScroll::create(buttons, 80, {100, 140});
        screen->addChild(view);
        app.frames(1);
    }
    float rowX() const { return view->row()->getPositionX(); }
    // Down at x, moves to each x in turn, all at y 140.
    void drag(float from, const std::vector<float>& to) {
        down({from, 140});
        for (float x : to) {
            move({x, 140});
        }
    }
    QelScroll* view = nullptr;
};

constexpr float kFirstPage = 870.f;
constexpr float kLastPage = -2.f;

TEST(QelScroll, LaysOutItsRowFromTheBasePoint) {
    ScrollScreen s;
    EXPECT_EQ(s.view->fetchCount(), 11);
    EXPECT_FLOAT_EQ(s.view->halfWidth(), 770.f);
    EXPECT_EQ(s.view->row()->getPosition(), engine::Vec2(kFirstPage, 140));
    const auto& buttons = s.view->row()->getChildren();
    EXPECT_FLOAT_EQ(buttons[1]->getPositionX() - buttons[0]->getPositionX(), 140.f);
    EXPECT_FLOAT_EQ(buttons[0]->getPositionX() + buttons[10]->getPositionX(), 0.f);
}

TEST(QelScroll, NoButtonsOrNoRowGiveNoView) {
    HolderFixture s;
    EXPECT_EQ(QelScroll::create({}, 80, {100, 140}), nullptr);
    EXPECT_EQ(QelScroll::create({nullptr}, 80, {100, 140}), nullptr);
    EXPECT_EQ(QelScroll::create({s.button(1, {0, 0})}, 80, {100, 140}, 0), nullptr);
}

// After dragging the row from 870 to 570, the size of the last step decides.
TEST(QelScroll, ReleaseFlingsOrPagesByTheLastStep) {
    struct Case {
        float lastStep; // points the finger moved left in its last move
        float restX;
        float seconds; // when the row is there
    };
    const std::vector<Case> cases = {
        {8, 570, 0},              // no swipe
        {-8, 570, 0},             // no swipe either way
        {20, 570 - 60, 0.2f},     // fling: three steps further
        {-20, 570 + 60, 0.2f},    //
        {74, 570 - 3 * 74, 0.2f}, // still a fling
        {75, kLastPage, 0.1f},    // a page
        {-75, kFirstPage, 0.1f},  //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "last step " << c.lastStep);
        ScrollScreen s;
        s.drag(600, {300 + c.lastStep, 300});
        ASSERT_FLOAT_EQ(s.rowX(), 570.f);
        s.up({300, 140});
        // Not there yet half-way through the move (no move at all: already there).
        if (c.seconds > 0) {
            s.app.seconds(c.seconds / 2);
            EXPECT_NE(s.rowX(), c.restX);
        }
        s.app.seconds(c.seconds / 2 + 1.0 / 60);
        EXPECT_FLOAT_EQ(s.rowX(), c.restX);
        s.app.seconds(0.5);
        EXPECT_FLOAT_EQ(s.rowX(), c.restX);
    }
}

TEST(QelScroll, ARowDraggedBeyondItsPagesSnapsBackToThem) {
    struct Case {
        const char* what;
        float dragBy;
        float restX;
    };
    const std::vector<Case> cases = {
        {"right of the first page", 50, kFirstPage},
        {"left of the last page", -900, kLastPage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollScreen s;
        s.drag(400, {400 + c.dragBy / 2, 400 + c.dragBy});
        s.up({400 + c.dragBy, 140});
        s.app.seconds(0.1 + 1.0 / 60);
        EXPECT_FLOAT_EQ(s.rowX(), c.restX);
    }
    // A cancelled drag goes back too.
    ScrollScreen s;
    s.drag(400, {450});
    s.cancel({450, 140});
    s.app.seconds(0.2);
    EXPECT_FLOAT_EQ(s.rowX(), kFirstPage);
}

TEST(QelScroll, AFlingStopsAtTheRowsEnds) {
    struct Case {
        float startX;
        float lastStep;
        float restX;
    };
    const std::vector<Case> cases = {
        {30, 20, kLastPage},    // 10 - 60 would pass the last page
        {700, -70, kFirstPage}, // 770 + 210 would pass the first page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startX);
        ScrollScreen s;
        s.view->row()->setPositionX(c.startX);
        s.drag(400, {400 - c.lastStep});
        s.up({400 - c.lastStep, 140});
        s.app.seconds(0.3);
        EXPECT_FLOAT_EQ(s.rowX(), c.restX);
    }
}

TEST(QelScroll, ANewMoveStopsTheOneRunning) {
    ScrollScreen s;
    s.drag(600, {320, 300});
    s.up({300, 140}); // a fling to 510 starts
    s.view->moveToPreviousPage();
    s.app.seconds(0.5);
    EXPECT_FLOAT_EQ(s.rowX(), kFirstPage);

    // A finger that takes the row during a move keeps it.
    s.view->moveToNextPage();
    s.app.frames(1);
    s.down({400, 140});
    const float x = s.rowX();
    s.move({390, 140});
    s.app.seconds(0.3);
    EXPECT_FLOAT_EQ(s.rowX(), x - 10);
}

TEST(QelScroll, OnlyTouchesThatBeginOnTheRowMoveIt) {
    struct Case {
        const char* what;
        float beginY;
        bool scrollingOffFirst; // an earlier touch on the row ended while scrolling was off
    };
    const std::vector<Case> cases = {
        {"begins above the row", 171, false},
        {"begins below the row", 109, false},
        {"begins above the row after a touch ended with scrolling off", 300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollScreen s;
        if (c.scrollingOffFirst) {
            s.view->offScrolling(true);
            s.drag(400, {350});
            s.up({350, 140});
            s.view->offScrolling(false);
        }
        s.down({400, c.beginY});
        s.move({350, 140});
        s.move({300, 140});
        EXPECT_FLOAT_EQ(s.rowX(), kFirstPage);
        s.up({300, 140});
    }
    // Inside the band the row follows the finger, but only while it stays there.
    ScrollScreen s;
    s.drag(400, {350, 340});
    EXPECT_FLOAT_EQ(s.rowX(), kFirstPage - 60);
    s.move({300, 171});
    EXPECT_FLOAT_EQ(s.rowX(), kFirstPage - 60);
}

TEST(QelScroll, SwitchesStopDragsAndButtons) {
    ScrollScreen s;
    const engine::Vec2 onFirst =
        s.view->row()->convertToWorldSpace(s.view->row()->getChildren()[0]->getPosition());
    s.tap(onFirst);
    EXPECT_EQ(s.fired, std::vector<int>{1});
    // A drag over a button fires nothing.
    s.drag(onFirst.x, {onFirst.x - 40});
    s.up({onFirst.x - 40, 140});
    EXPECT_EQ(s.fired, std::vector<int>{1});
    s.app.seconds(0.3);

    s.view->touchOff(true);
    s.tap(onFirst);
    s.drag(400, {350});
    s.up({350, 140});
    EXPECT_EQ(s.fired, std::vector<int>{1});
    s.app.seconds(0.3);
    EXPECT_FLOAT_EQ(s.rowX(), kFirstPage);

    s.view->touchOff(false);
    s.view->offScrolling(true);
    s.drag(400, {350});
    EXPECT_FLOAT_EQ(s.rowX(), kFirstPage);
    s.up({350, 140});
}

} // namespace
