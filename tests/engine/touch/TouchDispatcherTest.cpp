#include "engine/touch/TouchDispatcher.h"
#include "engine/core/Ref.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/TouchMode.h"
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
    void phase(TouchPhase p, const std::vector<Touch*>& touches) { d().dispatch(p, touches); }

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

TEST_F(TouchDispatcherTest, AHandlerAddedDuringADispatchStartsAfterIt) {
    auto* adder = Probe::create("adder", &log, false);
    auto* added = Probe::create("added", &log);
    RefPtr<Probe> keepAdded(added);
    adder->onBegan = [&] { d().addTargetedDelegate(added, -100, true); };
    d().addTargetedDelegate(adder, 0, false);
    phase(TouchPhase::Began, {t1.get()});
    EXPECT_EQ(log, (std::vector<std::string>{"adder:began"}));
    log.clear();
    adder->onBegan = nullptr;
    phase(TouchPhase::Ended, {t1.get()}); // t1 began before "added" was there
    EXPECT_TRUE(log.empty());
    phase(TouchPhase::Began, {t2.get()});
    EXPECT_EQ(log, (std::vector<std::string>{"added:began"})); // and swallowed
}

// A layer in the running scene that logs "<name>:<phase>[:<set size>]", as a targeted
// handler (claiming every touch, not swallowing unless told) or as a set handler.
class LogLayer : public Layer {
public:
    static LogLayer* create(std::string name, std::vector<std::string>* log, bool targeted,
                            bool swallows = false) {
        auto* l = new LogLayer(std::move(name), log);
        l->autorelease();
        if (targeted) {
            l->setTouchMode(TouchMode::OneByOne);
            l->setSwallowsTouches(swallows);
        }
        l->setTouchEnabled(true);
        return l;
    }
    bool onTouchBegan(Touch* t) override {
        note("began");
        return !claims || claims(t);
    }
    void onTouchMoved(Touch*) override { note("moved"); }
    void onTouchEnded(Touch*) override { note("ended"); }
    void onTouchesBegan(const std::vector<Touch*>& t) override { note("began", t.size()); }
    void onTouchesMoved(const std::vector<Touch*>& t) override { note("moved", t.size()); }
    void onTouchesEnded(const std::vector<Touch*>& t) override { note("ended", t.size()); }

    // Runs after each call is logged, with the phase's name.
    std::function<void(const std::string&)> after;
    // Which touches a targeted layer claims; unset, every one.
    std::function<bool(Touch*)> claims;

private:
    LogLayer(std::string name, std::vector<std::string>* log)
        : m_name(std::move(name)), m_log(log) {}
    bool note(const std::string& phase, std::size_t count = 0) {
        m_log->push_back(m_name + ":" + phase + (count ? ":" + std::to_string(count) : ""));
        if (after) {
            after(phase);
        }
        return true;
    }
    std::string m_name;
    std::vector<std::string>* m_log;
};

class RemovalDuringDispatch : public TouchDispatcherTest {
protected:
    RemovalDuringDispatch() {
        scene = Scene::create();
        h.runScene(scene);
    }
    // The names in the log of one handler.
    std::vector<std::string> of(const std::string& name) const {
        std::vector<std::string> mine;
        for (const std::string& line : log) {
            if (line.starts_with(name + ":")) {
                mine.push_back(line);
            }
        }
        return mine;
    }
    using Strings = std::vector<std::string>;

    Scene* scene = nullptr;
    RefPtr<Touch> t3{Touch::create(3, {30, 30})};
};

// What the dress-up does with two fingers lifted together: the first handler's answer to
// one touch of the set takes a later handler out of the scene; that handler gets nothing
// more, neither the rest of the set nor, re-registered at once, any later phase of the
// touches it had claimed (a set handler claims nothing: once back it gets the remaining
// touches of every phase, as any set handler). Handlers that stay get their share as
// before.
TEST_F(RemovalDuringDispatch, AHandlerRemovedMidSetGetsNothingMoreOfIt) {
    enum class How { Unregistered, LeftTheScene, SwitchedOff };
    struct Case {
        const char* what;
        How how;
    };
    const std::vector<Case> hows = {
        {"unregistered", How::Unregistered},
        {"left the scene", How::LeftTheScene},
        {"touch switched off", How::SwitchedOff},
    };
    for (bool targeted : {true, false}) {
        for (const Case& c : hows) {
            for (bool again : {false, true}) {
                SCOPED_TRACE(std::string(targeted ? "targeted, " : "set handler, ") + c.what +
                             (again ? ", registered again at once" : ""));
                log.clear();
                scene->removeAllChildren();
                h.stepFrames(1);
                auto* first = LogLayer::create("first", &log, true);
                first->setTouchPriority(-10);
                RefPtr<LogLayer> victim(LogLayer::create("victim", &log, targeted));
                auto* screen = LogLayer::create("screen", &log, false);
                screen->setTouchPriority(5);
                scene->addChild(first);
                scene->addChild(victim.get());
                scene->addChild(screen);

                bool done = false;
                first->after = [&](const std::string& p) {
                    if (p != "moved" || done) {
                        return;
                    }
                    done = true;
                    switch (c.how) {
                    case How::Unregistered:
                        d().removeDelegate(static_cast<TargetedTouchHandler*>(victim.get()));
                        d().removeDelegate(static_cast<SetTouchHandler*>(victim.get()));
                        if (again) {
                            if (targeted) {
                                d().addTargetedDelegate(victim.get(), 0, false);
                            } else {
                                d().addStandardDelegate(victim.get(), 0);
                            }
                        }
                        break;
                    case How::LeftTheScene:
                        victim->removeFromParent();
                        if (again) {
                            scene->addChild(victim.get());
                        }
                        break;
                    case How::SwitchedOff:
                        victim->setTouchEnabled(false);
                        if (again) {
                            victim->setTouchEnabled(true);
                        }
                        break;
                    }
                };

                phase(TouchPhase::Began, {t1.get(), t2.get()});
                EXPECT_EQ(of("victim"), (targeted ? Strings{"victim:began", "victim:began"}
                                                  : Strings{"victim:began:2"}));
                log.clear();
                phase(TouchPhase::Moved, {t1.get(), t2.get()});
                EXPECT_EQ(of("victim"), Strings{});
                phase(TouchPhase::Ended, {t1.get(), t2.get()});
                EXPECT_EQ(of("victim"), again && !targeted ? Strings{"victim:ended:2"} : Strings{});
                EXPECT_EQ(of("first"),
                          (Strings{"first:moved", "first:moved", "first:ended", "first:ended"}));
                EXPECT_EQ(of("screen"), (Strings{"screen:moved:2", "screen:ended:2"}));

                log.clear();
                phase(TouchPhase::Began, {t3.get()});
                const Strings began = {targeted ? "victim:began" : "victim:began:1"};
                EXPECT_EQ(of("victim"), again ? began : Strings{});
                phase(TouchPhase::Ended, {t3.get()});
            }
        }
    }
}

TEST_F(RemovalDuringDispatch, AHandlerThatRemovesItselfGetsNoMoreOfTheSet) {
    auto* panel = LogLayer::create("panel", &log, true);
    auto* screen = LogLayer::create("screen", &log, false);
    screen->setTouchPriority(5);
    scene->addChild(panel);
    scene->addChild(screen);
    panel->after = [&](const std::string& p) {
        if (p == "ended") {
            panel->removeFromParent();
        }
    };
    phase(TouchPhase::Began, {t1.get(), t2.get()});
    log.clear();
    phase(TouchPhase::Ended, {t1.get(), t2.get()});
    EXPECT_EQ(log, (Strings{"panel:ended", "screen:ended:2"}));
}

// Removed before its turn at began, a handler claims nothing, so the touch goes on to the
// handlers after it and nobody waits for its end.
TEST_F(RemovalDuringDispatch, AHandlerRemovedAtBeganClaimsNothing) {
    auto* first = LogLayer::create("first", &log, true);
    first->setTouchPriority(-10);
    auto* menu = LogLayer::create("menu", &log, true, true);
    auto* screen = LogLayer::create("screen", &log, false);
    scene->addChild(first);
    scene->addChild(menu);
    scene->addChild(screen);
    first->after = [&](const std::string&) { menu->removeFromParent(); };
    phase(TouchPhase::Began, {t1.get()});
    phase(TouchPhase::Ended, {t1.get()});
    EXPECT_EQ(log, (Strings{"first:began", "screen:began:1", "first:ended", "screen:ended:1"}));
}

// The list stays as it was for the rest of the dispatch except that the removed handler
// is not called: a touch it had swallowed does not surface to the handlers after it.
TEST_F(RemovalDuringDispatch, WhatARemovedHandlerSwallowedStaysSwallowedUntilTheDispatchEnds) {
    auto* first = LogLayer::create("first", &log, true);
    first->setTouchPriority(-10);
    auto* menu = LogLayer::create("menu", &log, true, true);
    auto* screen = LogLayer::create("screen", &log, false);
    screen->setTouchPriority(5);
    scene->addChild(first);
    scene->addChild(menu);
    scene->addChild(screen);
    menu->claims = [&](Touch* t) { return t == t1.get(); };
    phase(TouchPhase::Began, {t1.get(), t2.get()});
    first->after = [&](const std::string& p) {
        if (p == "ended") {
            menu->removeFromParent();
        }
    };
    log.clear();
    phase(TouchPhase::Ended, {t1.get(), t2.get()});
    EXPECT_EQ(log, (Strings{"first:ended", "first:ended", "screen:ended:1"}));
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
