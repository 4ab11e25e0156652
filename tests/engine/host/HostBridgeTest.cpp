#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/host/DesktopHostBridge.h"
#include "platform/headless/RecordingHostBridge.h"
#include "platform/headless/RecordingMessageBox.h"

#include <gtest/gtest.h>

#include <sstream>

namespace engine {
namespace {

// The journal holds one JSON object per line. A line that is not JSON makes parse throw, which
// fails the test.
std::vector<nlohmann::json> events(const std::ostringstream& text) {
    std::vector<nlohmann::json> out;
    std::istringstream in(text.str());
    for (std::string line; std::getline(in, line);) {
        out.push_back(nlohmann::json::parse(line));
    }
    return out;
}

TEST(DesktopHostBridge, LogsEachRequestAsClassMethodSignature) {
    Log log;
    std::vector<std::string> lines;
    log.addSink([&](const std::string& l) { lines.push_back(l); });
    DesktopHostBridge host(&log);
    EXPECT_TRUE(host.callStatic("org/salon/HostActivity", "showMore", "()V"));
    EXPECT_TRUE(host.callStatic("org/salon/HostActivity", "getInstance", "()Ljava/lang/Object;"));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "host: org/salon/HostActivity.showMore()V",
                         "host: org/salon/HostActivity.getInstance()Ljava/lang/Object;"}));
}

TEST(DesktopHostBridge, RunsTheHandlerOfAMethodAfterLoggingIt) {
    Log log;
    std::vector<std::string> seen;
    log.addSink([&](const std::string& l) { seen.push_back(l); });
    DesktopHostBridge host(&log);
    // The handler is found by method name alone, without class or signature. It writes to the same
    // list as the log sink, so the list shows that the request is logged first; showMore has no
    // handler and is only logged.
    host.onMethod("getInstance", [&] { seen.emplace_back("left"); });
    host.callStatic("org/salon/HostActivity", "showMore", "()V");
    host.callStatic("org/salon/HostActivity", "getInstance", "()Ljava/lang/Object;");
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "host: org/salon/HostActivity.showMore()V",
                        "host: org/salon/HostActivity.getInstance()Ljava/lang/Object;", "left"}));
}

TEST(RecordingHostBridge, KeepsAndJournalsCallsButNotMissingOnes) {
    std::ostringstream text;
    Journal journal;
    journal.attach(&text);
    RecordingHostBridge host(&journal);
    host.markMissing("org/salon/Base", "showInterstitialAd");

    EXPECT_TRUE(host.callStatic("org/salon/HostActivity", "mainScreenTrue", "()V"));
    // A method marked missing reports failure and leaves no trace: three calls are made, but the
    // list and the journal each hold two.
    EXPECT_FALSE(host.callStatic("org/salon/Base", "showInterstitialAd", "()V"));
    EXPECT_TRUE(host.callStatic("org/salon/HostActivity", "hideMore", "()V"));

    using Call = RecordingHostBridge::Call;
    EXPECT_EQ(host.calls(), (std::vector<Call>{{"org/salon/HostActivity", "mainScreenTrue", "()V"},
                                               {"org/salon/HostActivity", "hideMore", "()V"}}));
    const auto ev = events(text);
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0]["ev"], "host");
    EXPECT_EQ(ev[0]["method"], "mainScreenTrue");
    EXPECT_EQ(ev[0]["class"], "org/salon/HostActivity");
    EXPECT_EQ(ev[1]["method"], "hideMore");
}

TEST(RecordingMessageBox, KeepsAndJournalsTitleAndText) {
    std::ostringstream text;
    Journal journal;
    journal.attach(&text);
    RecordingMessageBox box(&journal);
    box.show("AdColony ad Available", "AdColony ad Available");
    // The text comes first and the title second. The call before it uses the same string for both,
    // so only this one shows that they are not swapped.
    box.show("body", "heading");

    using Message = RecordingMessageBox::Message;
    EXPECT_EQ(box.messages(),
              (std::vector<Message>{{"AdColony ad Available", "AdColony ad Available"},
                                    {"body", "heading"}}));
    const auto ev = events(text);
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[1]["ev"], "msgbox");
    EXPECT_EQ(ev[1]["title"], "heading");
    EXPECT_EQ(ev[1]["text"], "body");
}

} // namespace
} // namespace engine
