/*
 * Checks that a post reaches only the observers of its name, and that a handler may add and remove
 * observers while the post is running.
 */
#include "engine/core/NotificationCenter.h"
#include "engine/nodes/Node.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(NotificationCenter, PostsByNameInOrderAndSurvivesRemovalDuringAPost) {
    salon::test::Harness h;
    NotificationCenter& nc = h.engine().notifications();
    RefPtr<Node> a(Node::create()), b(Node::create());
    std::vector<std::string> log;
    // Added first, so it runs before b's handler and can still take b out of the same post.
    nc.addObserver(a.get(), "event_come_to_foreground", [&](Ref* obj) {
        log.push_back(obj ? "a-with-object" : "a");
        nc.removeAllObservers(b.get()); // b must not be called after this
        nc.addObserver(a.get(), "event_come_to_foreground", [&](Ref*) { log.push_back("late"); });
    });
    nc.addObserver(b.get(), "event_come_to_foreground", [&](Ref*) { log.push_back("b"); });
    nc.addObserver(b.get(), "other", [&](Ref*) { log.push_back("other"); });
    nc.post("event_come_to_foreground");
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    log.clear();
    // Now a has no observer under this name, and b lost both of its own during the first post, so
    // neither post below logs anything.
    nc.removeObserver(a.get(), "event_come_to_foreground");
    nc.post("event_come_to_foreground", a.get());
    nc.post("other");
    EXPECT_TRUE(log.empty());
}

} // namespace
