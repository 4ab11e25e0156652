/*
 * Drives the engine's touch dispatcher and checks who is called, in what order and for which
 * phases. The probes append a short text to one shared log for each callback, and a test registers
 * them, sends phases through the dispatcher and compares the whole log, so an extra or missing
 * call fails as surely as a wrong order. Targeted probes answer for one touch at a time and may
 * claim it; set probes get the touches left over in a single call. The last two tests change the
 * list of handlers from inside a callback.
 */
#include "engine/touch/TouchDispatcher.h"
#include "engine/core/Ref.h"
#include "engine/touch/SetTouchHandler.h"
#include "engine/touch/TargetedTouchHandler.h"
#include "engine/touch/Touch.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace engine;

namespace {

// A targeted handler that logs "<name>:<phase>" and claims as told.
class Probe : public Ref, public TargetedTouchHandler {
public:
    // The pool holds the new probe until frames are stepped, so a test must register it or keep a
    // RefPtr before then.
    static Probe* create(std::string name, std::vector<std::string>* log, bool claims = true) {
        auto* p = new Probe(std::move(name), log, claims);
        p->autorelease();
        return p;
    }
    bool onTouchBegan(Touch*) override {
        m_log->push_back(m_name + ":began");
        // Runs after the entry is logged, so the log shows the call even when the hook removes
        // this very probe.
        if (onBegan) {
            onBegan();
        }
        // Reads a member after the hook has run, so the probe must still be alive here even if the
        // hook dropped its registration.
        return m_claims;
    }
    void onTouchMoved(Touch*) override { m_log->push_back(m_name + ":moved"); }
    void onTouchEnded(Touch*) override { m_log->push_back(m_name + ":ended"); }
    void onTouchCancelled(Touch*) override { m_log->push_back(m_name + ":cancelled"); }

    std::function<void()> onBegan;

private:
    Probe(std::string name, std::vector<std::string>* log, bool claims)
        : m_name(std::move(name)), m_log(log), m_claims(claims) {}
    std::string m_name;
    // Not owned: it points at the fixture's log, which every probe of a test shares.
    std::vector<std::string>* m_log;
    bool m_claims;
};

class SetProbe : public Ref, public SetTouchHandler {
public:
    static SetProbe* create(std::string name, std::vector<std::string>* log) {
        auto* p = new SetProbe(std::move(name), log);
        p->autorelease();
        return p;
    }
    void onTouchesBegan(const std::vector<Touch*>& t) override { note("began", t); }
    void onTouchesMoved(const std::vector<Touch*>& t) override { note("moved", t); }
    void onTouchesEnded(const std::vector<Touch*>& t) override { note("ended", t); }

private:
    SetProbe(std::string name, std::vector<std::string>* log)
        : m_name(std::move(name)), m_log(log) {}
    // Logs the number of touches too, so two touches beginning together give one entry such as
    // "screen:began:2".
    void note(const char* phase, const std::vector<Touch*>& t) {
        m_log->push_back(m_name + ":" + phase + ":" + std::to_string(t.size()));
    }
    std::string m_name;
    std::vector<std::string>* m_log;
};

class TouchDispatcherTest : public ::testing::Test {
protected:
    TouchDispatcher& d() { return h.engine().touchDispatcher(); }
    // Taking the vector by value lets tests pass a braced list of touches.
    void phase(TouchPhase p, std::vector<Touch*> touches) { d().dispatch(p, touches); }

    salon::test::Harness h;
    std::vector<std::string> log;
    RefPtr<Touch> t1{Touch::create(1, {10, 10})};
    RefPtr<Touch> t2{Touch::create(2, {20, 20})};
};

TEST_F(TouchDispatcherTest, LowerPriorityFirstTiesInRegistrationOrder) {
    d().addTargetedDelegate(Probe::create("late", &log, false), 5, false);
    d().addTargetedDelegate(Probe::create("first", &log, false), -10, false);
    d().addTargetedDelegate(Probe::create("tieA", &log, false), 0, false);
    d().addTargetedDelegate(Probe::create("tieB", &log, false), 0, false);
    // Nobody claims or swallows, so all four are asked: -10, then the two at 0 as they were added,
    // then 5.
    phase(TouchPhase::Began, {t1.get()});
    EXPECT_EQ(log,
              (std::vector<std::string>{"first:began", "tieA:began", "tieB:began", "late:began"}));
}

TEST_F(TouchDispatcherTest, SwallowingHandlersTakeTheirTouchesFromLaterHandlers) {
    d().addTargetedDelegate(Probe::create("menu", &log), -128, true);
    d().addTargetedDelegate(Probe::create("panel", &log), 0, false);
    d().addStandardDelegate(SetProbe::create("screen", &log), 0);
    // "menu" claims and swallows the only touch, so "panel" is never asked. The set handler is not
    // called with an empty list either: no "screen:began:0" appears.
    phase(TouchPhase::Began, {t1.get()});
    phase(TouchPhase::Moved, {t1.get()});
    phase(TouchPhase::Ended, {t1.get()});
    EXPECT_EQ(log, (std::vector<std::string>{"menu:began", "menu:moved", "menu:ended"}));
}

TEST_F(TouchDispatcherTest, NonSwallowingClaimsShareTheTouchAndSetHandlersGetTheRest) {
    auto* picky = Probe::create("picky", &log, false);
    d().addTargetedDelegate(picky, -1, true); // swallows, but claims nothing
    d().addTargetedDelegate(Probe::create("strip", &log), 0, false);
    d().addStandardDelegate(SetProbe::create("screen", &log), 0);
    // Each targeted handler is offered both touches before the next handler gets its turn, hence
    // the pairs in the log.
    phase(TouchPhase::Began, {t1.get(), t2.get()});
    // "picky" refused t1 at the start, so it hears nothing of its end.
    phase(TouchPhase::Ended, {t1.get()});
    EXPECT_EQ(log,
              (std::vector<std::string>{"picky:began", "picky:began", "strip:began", "strip:began",
                                        "screen:began:2", "strip:ended", "screen:ended:1"}));
}

TEST_F(TouchDispatcherTest, OnlyTheClaimingHandlerGetsLaterPhases) {
    auto* menu = Probe::create("menu", &log);
    d().addTargetedDelegate(Probe::create("refuses", &log, false), -5, true);
    d().addTargetedDelegate(menu, 0, true);
    phase(TouchPhase::Began, {t1.get()});
    phase(TouchPhase::Moved, {t1.get()});
    phase(TouchPhase::Cancelled, {t1.get()});
    phase(TouchPhase::Moved, {t1.get()}); // after the cancel nobody owns it
    EXPECT_EQ(log, (std::vector<std::string>{"refuses:began", "menu:began", "menu:moved",
                                             "menu:cancelled"}));
}

TEST_F(TouchDispatcherTest, ChangesDuringADispatchTakeEffectAfterIt) {
    auto* remover = Probe::create("remover", &log, false);
    auto* removed = Probe::create("removed", &log);
    auto* added = Probe::create("added", &log);
    // "added" is not registered until the hook runs, so this reference holds it in the meantime.
    RefPtr<Probe> keepAdded(added);
    remover->onBegan = [&] {
        d().removeDelegate(static_cast<TargetedTouchHandler*>(removed));
        // At -100 it sorts ahead of the handler now running, so a list changed on the spot would
        // shift under the dispatch.
        d().addTargetedDelegate(added, -100, true);
    };
    d().addTargetedDelegate(remover, 0, false);
    d().addTargetedDelegate(removed, 1, false);
    phase(TouchPhase::Began, {t1.get()});
    // The removed handler still saw this dispatch; the added one did not.
    EXPECT_EQ(log, (std::vector<std::string>{"remover:began", "removed:began"}));
    log.clear();
    // Otherwise a later Began that reached "remover" would remove and add again.
    remover->onBegan = nullptr;
    phase(TouchPhase::Ended, {t1.get()});
    EXPECT_TRUE(log.empty()); // "removed" had claimed t1 but is gone now
    // "added" swallows t2 at -100, so "remover" at 0 is not asked and logs nothing.
    phase(TouchPhase::Began, {t2.get()});
    EXPECT_EQ(log, (std::vector<std::string>{"added:began"}));
}

TEST_F(TouchDispatcherTest, AHandlerRemovedAndReleasedDuringDispatchStaysAliveUntilItEnds) {
    bool ran = false;
    {
        auto* self = Probe::create("self", &log);
        // The pointer is captured by value because the variable is gone when the hook runs. A
        // RefPtr here would make the probe own itself and never be freed.
        self->onBegan = [&, self] {
            d().removeDelegate(static_cast<TargetedTouchHandler*>(self));
            ran = true;
        };
        d().addTargetedDelegate(self, 0, true);
    }
    h.stepFrames(1); // the pool lets go: only the dispatcher holds the handler
    phase(TouchPhase::Began, {t1.get()});
    EXPECT_TRUE(ran);
    // The removal asked for inside the callback has been carried out by the time dispatch returns.
    EXPECT_EQ(d().handlerCount(), 0u);
}

} // namespace
