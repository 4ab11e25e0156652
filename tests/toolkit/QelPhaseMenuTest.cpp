/*
 * Runs the same touch scenarios against five button holders that share the QelPhaseMenu interface,
 * checking when each fires and what reaches the screen behind it. holderKinds() is the table of
 * expected differences; the behaviour tests loop over it and build a fresh TwoButtons for each
 * case, so no fired tag or tracked touch carries over. Touches go through the director, one frame
 * per phase, except in the stray-phase test, which calls the handlers directly. The last two tests
 * leave the table aside and check how holders are built and placed.
 */
#include "toolkit/QelPhaseMenu.h"
#include "engine/nodes/Node.h"
#include "engine/touch/Touch.h"
#include "toolkit/HolderFixture.h"
#include "toolkit/MenuPanel.h"
#include "toolkit/QelBeganMenu.h"
#include "toolkit/QelMenuPanel.h"
#include "toolkit/QelMoveMenu.h"
#include "toolkit/QelScrollingMenu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using salon::test::HolderFixture;
using Fired = std::vector<int>;

// What tells the holders apart: when they fire and whether the screen still sees a touch
// that a button took.
struct HolderKind {
    // Also the class name expected in the holder's log lines, so it must match that text exactly,
    // not just label a failure.
    const char* name;
    // Gets button A first and B second; the tests count on A being child 0 of the holder.
    std::function<QelPhaseMenu*(engine::MenuItem*, engine::MenuItem*)> make;
    bool firesAtBegin;
    // False means the holder swallows a touch that one of its buttons took, so the screen's
    // `began` stays at 0.
    bool screenSeesTap;
    // At the end: the button under the lifted finger, or the one selected at the begin or
    // last move.
    bool liftedFingerDecides = false;
    bool dragFiresNothing = false; // a finger that travelled 15 points is a drag
};

// The one place to add a holder: a new row puts it through every test that loops over the kinds.
// Rows that stop early take false for the end rule and the drag rule, which have no bearing on a
// holder that fires at begin.
const std::vector<HolderKind>& holderKinds() {
    static const std::vector<HolderKind> kinds = {
        {"MenuPanel", [](auto* a, auto* b) { return MenuPanel::create(a, b, nullptr); }, false,
         true, true},
        {"QelScrollingMenu",
         [](auto* a, auto* b) { return QelScrollingMenu::create(a, b, nullptr); }, false, false,
         false, true},
        {"QelBeganMenu", [](auto* a, auto* b) { return QelBeganMenu::create(a, b, nullptr); }, true,
         true},
        {"QelMoveMenu", [](auto* a, auto* b) { return QelMoveMenu::create(a, b, nullptr); }, true,
         true},
        {"QelMenuPanel", [](auto* a, auto* b) { return QelMenuPanel::create(a, b, nullptr); },
         false, true},
    };
    return kinds;
}

// Buttons A (tag 1) and B (tag 2) side by side in the middle of the screen.
struct TwoButtons : HolderFixture {
    // The holder goes inside the screen layer, so hiding the screen hides the holder too, which
    // the "ancestor hidden" case uses.
    explicit TwoButtons(const HolderKind& kind) {
        holder = kind.make(button(1, {200, 500}), button(2, {400, 500}));
        screen->addChild(holder);
        app.frames(1);
    }
    // Buttons are 100 points wide, so A covers x from 150 to 250 and B from 350 to 450, while 600
    // hits neither. The height of 500 keeps every touch inside the band in which MenuPanel fires.
    static constexpr engine::Vec2 kOnA{200, 500};
    static constexpr engine::Vec2 kOnB{400, 500};
    static constexpr engine::Vec2 kOutside{600, 500};
    QelPhaseMenu* holder = nullptr;
};

TEST(TouchPhaseHolders, FireInTheirPhaseAndSwallowOnlyWhereTheyShould) {
    for (const HolderKind& kind : holderKinds()) {
        SCOPED_TRACE(kind.name);
        TwoButtons s(kind);
        s.down(TwoButtons::kOnA);
        EXPECT_EQ(s.fired, kind.firesAtBegin ? Fired{1} : Fired{});
        EXPECT_TRUE(s.holder->isTracking());
        s.up(TwoButtons::kOnA);
        // One tag for every kind: a holder that fired at begin must not add a second at the end.
        EXPECT_EQ(s.fired, Fired{1});
        EXPECT_FALSE(s.holder->isTracking());
        EXPECT_EQ(s.screen->began, kind.screenSeesTap ? 1 : 0);
    }
}

// Holders by cases: the item strip's holder fires what lies under the lifted finger; the
// others fire the button the touch's begin or last move selected, the scroll view's row
// only if the finger did not drag 15 points or more (a lift without a move is no drag,
// however far from the begin); holders firing at begin fire nothing more at the end.
TEST(TouchPhaseHolders, EachFiresAtEndByItsOwnRule) {
    // A touch that begins on A, with the tags each end rule would fire. `drags` counts only for
    // kinds whose drag fires nothing; the "moved off" rows can leave it false because nothing is
    // selected there anyway.
    struct Path {
        const char* what;
        std::vector<engine::Vec2> moves;
        engine::Vec2 end;
        Fired lifted;   // under the lifted finger
        Fired selected; // selected at the begin or the last move
        bool drags = false;
    };
    // Only 10 points from the begin, still on A and short of a drag by itself; the lift on B, 200
    // points away, makes that path one.
    constexpr engine::Vec2 kOnAToo{210, 500};
    const std::vector<Path> paths = {
        {"moved to B, lifted on B", {TwoButtons::kOnB}, TwoButtons::kOnB, {2}, {2}, true},
        {"lifted on B without a move", {}, TwoButtons::kOnB, {2}, {1}},
        {"lifted outside without a move", {}, TwoButtons::kOutside, {}, {1}},
        {"a small move on A, lifted on B", {kOnAToo}, TwoButtons::kOnB, {2}, {1}, true},
        {"over B and back to A", {TwoButtons::kOnB, TwoButtons::kOnA}, TwoButtons::kOnA, {1}, {1}},
        {"last move on A, lifted outside", {TwoButtons::kOnA}, TwoButtons::kOutside, {}, {1}},
        {"moved off, lifted back on A", {TwoButtons::kOutside}, TwoButtons::kOnA, {1}, {}},
        {"moved off, lifted off", {TwoButtons::kOutside}, TwoButtons::kOutside, {}, {}},
    };
    for (const HolderKind& kind : holderKinds()) {
        for (const Path& path : paths) {
            SCOPED_TRACE(std::string(kind.name) + ": " + path.what);
            TwoButtons s(kind);
            s.down(TwoButtons::kOnA);
            for (engine::Vec2 p : path.moves) {
                s.move(p);
            }
            s.up(path.end);
            // For "a small move on A, lifted on B", MenuPanel fires 2, QelMenuPanel fires 1 and
            // QelScrollingMenu fires nothing, as the path is a drag. The two kinds that fire at
            // begin have already fired 1.
            Fired atEnd = kind.liftedFingerDecides ? path.lifted : path.selected;
            if (path.drags && kind.dragFiresNothing) {
                atEnd.clear();
            }
            EXPECT_EQ(s.fired, kind.firesAtBegin ? Fired{1} : atEnd);
            // The selection must be dropped after every path, including those that fired nothing.
            EXPECT_EQ(s.holder->selectedButton(), nullptr);
        }
    }
}

// A refused touch must never be tracked, so its later lift fires nothing either. Each obstacle is
// set up before the finger goes down; switching off during a touch has its own test.
TEST(TouchPhaseHolders, RefuseTouchesTheyCannotTake) {
    struct Refusal {
        const char* what;
        std::function<void(TwoButtons&)> arrange;
    };
    const std::vector<Refusal> refusals = {
        {"holder hidden", [](TwoButtons& s) { s.holder->setVisible(false); }},
        {"ancestor hidden", [](TwoButtons& s) { s.screen->setVisible(false); }},
        {"holder switched off", [](TwoButtons& s) { s.holder->setEnabled(false); }},
        {"button hidden", [](TwoButtons& s) { s.holder->getChildren()[0]->setVisible(false); }},
        {"button disabled",
         [](TwoButtons& s) {
             // Children come back as plain nodes; the unchecked cast holds because child 0 is
             // button A.
             static_cast<engine::MenuItem*>(s.holder->getChildren()[0])->setEnabled(false);
         }},
    };
    for (const HolderKind& kind : holderKinds()) {
        for (const Refusal& r : refusals) {
            SCOPED_TRACE(std::string(kind.name) + ": " + r.what);
            TwoButtons s(kind);
            r.arrange(s);
            s.down(TwoButtons::kOnA);
            EXPECT_FALSE(s.holder->isTracking());
            s.up(TwoButtons::kOnA);
            EXPECT_EQ(s.fired, Fired{});
        }
        SCOPED_TRACE(std::string(kind.name) + ": no button under the finger");
        TwoButtons s(kind);
        s.down(TwoButtons::kOutside);
        EXPECT_FALSE(s.holder->isTracking());
        // Even the kind that swallows touches lets one through when it hits no button.
        EXPECT_EQ(s.screen->began, 1);
    }
}

TEST(TouchPhaseHolders, OneFingerAtATimeAndCancelFiresNothing) {
    for (const HolderKind& kind : holderKinds()) {
        SCOPED_TRACE(kind.name);
        TwoButtons s(kind);
        s.down(TwoButtons::kOnA, 0);
        s.down(TwoButtons::kOnB, 1);
        // The second finger went down on B, yet the selection stays on A, the button of the
        // tracked finger.
        EXPECT_EQ(s.holder->selectedButton(), s.holder->getChildren()[0]);
        s.up(TwoButtons::kOnB, 1);
        s.cancel(TwoButtons::kOnA, 0);
        // Checked after both the second finger's lift and the cancel, so neither may fire. For
        // kinds firing at begin, the lone 1 also shows that the second finger's begin on B was
        // ignored.
        EXPECT_EQ(s.fired, kind.firesAtBegin ? Fired{1} : Fired{});
        EXPECT_FALSE(s.holder->isTracking());
        EXPECT_EQ(s.holder->selectedButton(), nullptr);

        // Waiting again: the next tap works.
        s.fired.clear();
        s.tap(TwoButtons::kOnB);
        EXPECT_EQ(s.fired, Fired{2});
    }
}

TEST(TouchPhaseHolders, SwitchedOffDuringATouchFiresNothingAtItsEnd) {
    for (const HolderKind& kind : holderKinds()) {
        // These kinds have fired by the time the holder is switched off, so an empty list could
        // not be expected of them.
        if (kind.firesAtBegin) {
            continue;
        }
        SCOPED_TRACE(kind.name);
        TwoButtons s(kind);
        s.down(TwoButtons::kOnA);
        s.holder->setEnabled(false);
        s.up(TwoButtons::kOnA);
        EXPECT_EQ(s.fired, Fired{});
        // Being switched off must not leave the touch tracked, or the holder would stay busy after
        // the finger is gone.
        EXPECT_FALSE(s.holder->isTracking());
    }
}

TEST(TouchPhaseHolders, PhasesWithoutATrackedTouchAreLoggedAndFireNothing) {
    struct Stray {
        const char* phase;
        // A pointer to a member of the shared base lets one loop call any of the three handlers on
        // any kind.
        void (QelPhaseMenu::*handler)(engine::Touch*);
    };
    const std::vector<Stray> strays = {
        {"touch moved", &QelPhaseMenu::onTouchMoved},
        {"touch ended", &QelPhaseMenu::onTouchEnded},
        {"touch cancelled", &QelPhaseMenu::onTouchCancelled},
    };
    for (const HolderKind& kind : holderKinds()) {
        for (const Stray& stray : strays) {
            SCOPED_TRACE(std::string(kind.name) + ": " + stray.phase);
            TwoButtons s(kind);
            // Built by hand and never begun, so the holder is still waiting when the phase
            // arrives. The point lies on A, so a miss cannot be why nothing fires.
            engine::Touch* touch =
                engine::Touch::create(0, s.app.director().convertToUI(TwoButtons::kOnA));
            (s.holder->*stray.handler)(touch);
            // For example "Assert failed: QelMoveMenu touch moved -- invalid state". The test goes
            // on afterwards, so the assertion logs and returns without ending the program.
            EXPECT_TRUE(s.app.logged("Assert failed: " + std::string(kind.name) + " " +
                                     stray.phase + " -- invalid state"));
            EXPECT_EQ(s.fired, Fired{});
            EXPECT_EQ(s.holder->selectedButton(), nullptr);
            EXPECT_FALSE(s.holder->isTracking());
        }
    }
}

TEST(TouchPhaseHolders, ConstructionForms) {
    HolderFixture s;
    engine::MenuItem* a = s.button(1, {0, 0});
    engine::MenuItem* b = s.button(2, {0, 0});
    engine::MenuItem* c = s.button(3, {0, 0});

    EXPECT_EQ(MenuPanel::create()->getChildrenCount(), 0u);
    EXPECT_EQ(MenuPanel::create(a, b, nullptr, c)->getChildrenCount(), 2u); // ends at the null
    EXPECT_EQ(QelScrollingMenu::createWithArray({c})->getChildrenCount(), 1u);

    // A list that starts with null gives no array, and no array an empty, working holder.
    EXPECT_EQ(QelArray::setObjects(nullptr, a), nullptr);
    // The casts give the three holder types one common type, which the braced list needs.
    for (QelPhaseMenu* empty :
         {static_cast<QelPhaseMenu*>(QelBeganMenu::createWithArray(nullptr)),
          static_cast<QelPhaseMenu*>(QelMoveMenu::createWithArray(nullptr)),
          static_cast<QelPhaseMenu*>(QelMenuPanel::createWithArray(nullptr))}) {
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->getChildrenCount(), 0u);
        s.screen->addChild(empty);
    }
    s.app.frames(1);
    s.tap({100, 500});
    // The tap passes through all three empty holders to the screen, so a holder without buttons
    // blocks nothing.
    EXPECT_EQ(s.screen->began, 1);

    // (The first holders and their buttons are gone with the frame.)
    engine::MenuItem* d = s.button(4, {0, 0});
    engine::MenuItem* e = s.button(5, {0, 0});
    engine::Node* other = engine::Node::create();
    QelArray* array = QelArray::setObjects(d, other, e, nullptr);
    ASSERT_NE(array, nullptr);
    // The array itself takes any node; the plain one is dropped only when the holder is made from
    // the array.
    EXPECT_EQ(array->count(), 3u);
    QelMenuPanel* fromArray = QelMenuPanel::createWithArray(array);
    ASSERT_EQ(fromArray->getChildrenCount(), 2u); // the plain node is left out, with a warning
    EXPECT_EQ(fromArray->getChildren()[0], d);
    EXPECT_EQ(fromArray->getChildren()[1], e);
    // Entries are numbered from 0, so `other`, second in the list, is entry 1. The warning must be
    // the latest log line, so anything logged in between would break this check.
    EXPECT_EQ(s.app.log.back(), "warning: button holder: entry 1 of the array is not a button");
}

TEST(TouchPhaseHolders, BtnAddPlacesTheHolderOnItsParent) {
    HolderFixture s;
    engine::MenuItem* a = s.button(1, {10, 20});
    engine::MenuItem* b = s.button(2, {30, 40});
    engine::MenuItem* c = s.button(3, {50, 60});
    engine::Node* parent = engine::Node::create();

    QelBeganMenu* began = QelBeganMenu::btnAdd(parent, 100, 200, a, nullptr);
    // This form takes its first button ahead of the parent and the rest in the null-ended list, so
    // b must come before c among the children.
    QelMoveMenu* moved = QelMoveMenu::btnAdd(b, parent, 300, 400, c, nullptr);
    // An empty button list still gives a holder, placed on the parent with no children.
    QelMenuPanel* panel = QelMenuPanel::btnAdd(parent, 500, 600, nullptr);
    for (engine::Node* holder :
         {static_cast<engine::Node*>(began), static_cast<engine::Node*>(moved),
          static_cast<engine::Node*>(panel)}) {
        EXPECT_EQ(holder->getParent(), parent);
        EXPECT_EQ(holder->getZOrder(), 0);
    }
    EXPECT_EQ(began->getPosition(), engine::Vec2(100, 200));
    EXPECT_EQ(moved->getPosition(), engine::Vec2(300, 400));
    EXPECT_EQ(panel->getChildrenCount(), 0u);
    ASSERT_EQ(moved->getChildrenCount(), 2u);
    EXPECT_EQ(moved->getChildren()[0], b);
    EXPECT_EQ(moved->getChildren()[1], c);
    // Buttons keep their places inside the holder.
    EXPECT_EQ(a->getPosition(), engine::Vec2(10, 20));
}

} // namespace
