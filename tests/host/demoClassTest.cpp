/*
 * Checks both directions between game and host: requests from the game must reach the recording
 * host bridge as one exact call each, and callbacks from the host must wait for the next frame
 * before they act. The fixture's recorded calls, message boxes, settings and log are the evidence.
 * Callback tests therefore look twice, once before stepping a frame to see that nothing has
 * happened yet, and once after it.
 */
#include "host/demoClass.h"
#include "app/AppFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

using salon::test::AppFixture;
using Call = engine::RecordingHostBridge::Call;

// A function to run and the single host call it should cause, given as class, method and JNI
// signature; "()V" takes nothing and returns nothing.
struct RequestCase {
    const char* name;
    std::function<void()> request;
    Call call;
};

class HostRequest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(HostRequest, CallsTheHostMethodByName) {
    AppFixture app;
    GetParam().request();
    // Compares the whole list, so an extra call fails as well as a wrong one.
    EXPECT_EQ(app.host->calls(), std::vector<Call>{GetParam().call});
    EXPECT_NE(app.journal.str().find("\"method\":\"" + GetParam().call.method + "\""),
              std::string::npos);
}

const std::string activity = demoClass::kActivityClass;
const std::string base = demoClass::kBaseActivityClass;

// The popup request has no argument on the host's side: true and false go to two different
// methods. The interstitial is the one row that goes to the base activity class.
INSTANTIATE_TEST_SUITE_P(
    Requests, HostRequest,
    ::testing::Values(RequestCase{"getInstance",
                                  [] { demoClass::getInstance(); },
                                  {activity, "getInstance", "()Ljava/lang/Object;"}},
                      RequestCase{"popupOn",
                                  [] { demoClass::QelPromotion_ShowHomeScreenPopup(true); },
                                  {activity, "mainScreenTrue", "()V"}},
                      RequestCase{"popupOff",
                                  [] { demoClass::QelPromotion_ShowHomeScreenPopup(false); },
                                  {activity, "mainScreenFalse", "()V"}},
                      RequestCase{"showMore",
                                  [] { demoClass::QelPromotion_ShowMoreButton(); },
                                  {activity, "showMore", "()V"}},
                      RequestCase{"hideMore",
                                  [] { demoClass::QelPromotion_HideMoreButton(); },
                                  {activity, "hideMore", "()V"}},
                      RequestCase{"interstitial",
                                  [] { demoClass::ShowFullScreenAd(); },
                                  {base, "showInterstitialAd", "()V"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The bridge is told that the method does not exist; the request then records no call, but its two
// log lines still appear.
TEST(HostRequest, AMissingHostMethodIsSkippedQuietly) {
    AppFixture app;
    app.host->markMissing(demoClass::kActivityClass, "getInstance");
    demoClass::getInstance();
    EXPECT_TRUE(app.host->calls().empty());
    EXPECT_TRUE(app.logged("Open Web View......"));
    EXPECT_TRUE(app.logged("Back Key Click"));
}

struct AdCase {
    std::function<void()> callback;
    const char* text;
    bool stored;
};

class AdCallback : public ::testing::TestWithParam<AdCase> {};

TEST_P(AdCallback, ShowsAMessageAndStoresAvailability) {
    AppFixture app;
    // Starts from the opposite value, and the check below uses that opposite as its default too,
    // so the test passes only if the callback really stored something.
    app.settings->setBool("isAdColonyAdAvailable", !GetParam().stored);
    GetParam().callback();
    EXPECT_TRUE(app.messageBox->messages().empty()) << "delivered on the rendering thread";
    app.frames(1);
    using Message = engine::RecordingMessageBox::Message;
    // Title and body of the message are the same text.
    const std::vector<Message> expected = {{GetParam().text, GetParam().text}};
    EXPECT_EQ(app.messageBox->messages(), expected);
    EXPECT_EQ(app.settings->getBool("isAdColonyAdAvailable", !GetParam().stored),
              GetParam().stored);
    EXPECT_GE(app.settings->flushes, 1);
}

// The texts are compared letter for letter, spelling included.
INSTANTIATE_TEST_SUITE_P(Callbacks, AdCallback,
                         ::testing::Values(AdCase{hostAdAvailable, "AdColony ad Available", true},
                                           AdCase{hostAdVideoShown, "AdColony Video Compelte",
                                                  false}));

TEST(HostCallback, DispatchesByNameAndRefusesUnknownOnes) {
    AppFixture app;
    EXPECT_TRUE(hostCallback("AdAvailable"));
    EXPECT_TRUE(hostCallback("ScaleMyView", "89"));
    EXPECT_FALSE(hostCallback("Launch missiles", "now"));
    app.frames(1);
    // Only AdAvailable shows a message; the unknown name was refused and left nothing for the
    // frame to run.
    EXPECT_EQ(app.messageBox->messages().size(), 1u);
    // No scene is running here, so the value 89 is only kept, plus one.
    EXPECT_FLOAT_EQ(ScalePixels, 90.f);
    bool warned = false;
    for (const std::string& line : app.log) {
        warned = warned || line.find("unknown host callback") != std::string::npos;
    }
    EXPECT_TRUE(warned);
}

TEST(HostCallback, ArrivesFromAnotherThreadAndRunsOnTheFrame) {
    AppFixture app;
    std::thread host([] { hostAdVideoShown(); });
    // Joining first makes the order certain: the callback has returned before the test looks, and
    // still no message is shown.
    host.join();
    EXPECT_TRUE(app.messageBox->messages().empty());
    app.frames(1);
    EXPECT_EQ(app.messageBox->messages().size(), 1u);
}

} // namespace
