#include "engine/director/MainThreadQueue.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

using Queue = MainThreadQueue;

// A host that keeps calling while no frame drains: the callbacks waiting stay within both
// bounds, the newest are the ones kept, other work is never dropped, and the drain says
// once how many went.
TEST(MainThreadQueue, HostCallbacksAreBoundedInCountAndBytesKeepingTheNewest) {
    struct Case {
        const char* name;
        std::size_t calls;
        std::size_t bytes; // each
        std::size_t kept;  // the last `kept` calls run
    };
    const std::vector<Case> cases = {
        {"within both bounds", Queue::kMaxCallbacks, 16, Queue::kMaxCallbacks},
        {"too many", 2000, 16, Queue::kMaxCallbacks},
        {"too large together", 40, 100'000, Queue::kMaxCallbackBytes / 100'000},
        {"each over the budget", 50, 2 * Queue::kMaxCallbackBytes, 1},
        {"none", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        std::vector<std::string> log;
        engine.log().addSink([&log](const std::string& line) { log.push_back(line); });
        Queue queue;
        std::vector<std::string> ran;
        queue.post([&ran] { ran.push_back("pause"); });
        for (std::size_t i = 0; i < c.calls; ++i) {
            queue.postCallback([&ran, i] { ran.push_back(std::to_string(i)); }, c.bytes);
            EXPECT_LE(queue.pendingCallbacks(), Queue::kMaxCallbacks);
            EXPECT_LE(queue.pendingCallbackBytes(), std::max(Queue::kMaxCallbackBytes, c.bytes));
        }
        queue.post([&ran] { ran.push_back("resume"); });
        queue.drain();

        std::vector<std::string> expected = {"pause"};
        for (std::size_t i = c.calls - c.kept; i < c.calls; ++i) {
            expected.push_back(std::to_string(i));
        }
        expected.push_back("resume");
        EXPECT_EQ(ran, expected);
        if (c.kept == c.calls) {
            EXPECT_TRUE(log.empty());
        } else {
            ASSERT_EQ(log.size(), 1u);
            EXPECT_NE(log[0].find("host callbacks: " + std::to_string(c.calls - c.kept) +
                                  " dropped, the oldest first"),
                      std::string::npos)
                << log[0];
        }
        EXPECT_EQ(queue.pendingCallbacks(), 0u);
        EXPECT_EQ(queue.pendingCallbackBytes(), 0u);
        // The next drain has nothing more to say.
        queue.drain();
        EXPECT_EQ(log.size(), c.kept == c.calls ? 0u : 1u);
    }
}

TEST(MainThreadQueue, OtherWorkIsNeverDropped) {
    Queue queue;
    int ran = 0;
    for (int i = 0; i < 5000; ++i) {
        queue.post([&ran] { ++ran; });
    }
    queue.drain();
    EXPECT_EQ(ran, 5000);
}

} // namespace
} // namespace engine
