/*
 * Checks the analytics report from its URL to the handling of its answer, first with the fixture's
 * recorded HTTP requests and then with the real curl client against sockets on this machine.
 * Endpoint and ids come from environment variables, which a scoped helper sets for one test at a
 * time. The local server accepts on a thread of its own, while answers are seen by stepping frames
 * and reading the log. A server is declared before the app that talks to it, so the client is gone
 * by the time the server's destructor waits for its thread.
 */
#include "host/GoogleAnalytics.h"
#include "app/AppFixture.h"
#include "engine/http/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

using salon::test::AppFixture;

// Sets an environment variable for one test and puts the old state back.
class ScopedEnv {
public:
    // The old value is copied before setenv runs, because the pointer from getenv may no longer be
    // valid once the variable changes.
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
            m_had = true;
        }
        // The last argument makes setenv replace a value that is already there.
        setenv(name, value.c_str(), 1);
    }
    // A variable that was unset is removed again, not left behind as an empty string.
    ~ScopedEnv() {
        if (m_had) {
            setenv(m_name, m_old.c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* m_name;
    std::string m_old;
    // Tells a variable that was set to an empty string from one that was not set at all; m_old is
    // empty in both cases.
    bool m_had = false;
};

// A one-shot HTTP server on 127.0.0.1: answers the first request with `answer` (by default
// 200 and a short body), or, when silent, reads it and never answers.
class LocalServer {
public:
    // Content-Length has to match the two bytes of "ok", or the client would wait for more body or
    // cut it short.
    static constexpr const char* kOk =
        "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";

    // The socket is already listening when the constructor returns, so a client may connect at
    // once, even before the thread reaches accept. The thread is started last, when the fields it
    // uses are all set.
    explicit LocalServer(std::string answer = kOk, bool silent = false)
        : m_answer(std::move(answer)), m_silent(silent) {
        m_listen = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
        addr.sin_port = 0;
        bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(m_listen, 1);
        socklen_t len = sizeof addr;
        getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] { serveOne(); });
    }
    // If no client ever came, the thread still sits in accept; on Linux the shutdown wakes it, and
    // without that the join would wait forever. A silent server's thread ends only when its client
    // closes the connection.
    ~LocalServer() {
        shutdown(m_listen, SHUT_RDWR);
        close(m_listen);
        m_thread.join();
    }
    int port() const { return m_port; }
    // The request's first line, once it was served.
    std::string requestLine() {
        // Blocks until the one request has been handled, so call it only when a client is known to
        // have connected. The join also makes m_requestLine readable here without a lock.
        m_thread.join();
        // The destructor joins m_thread again, and joining a thread that was already joined
        // throws, so an empty one takes its place.
        m_thread = std::thread([] {});
        return m_requestLine;
    }

private:
    // Handles a single connection; a failed accept, as after the destructor's shutdown, ends the
    // thread with m_requestLine still empty.
    void serveOne() {
        const int c = accept(m_listen, nullptr, nullptr);
        if (c < 0) {
            return;
        }
        std::string request;
        char buf[1024];
        // One recv may bring only part of the request, so reading goes on to the blank line that
        // ends the headers. A GET has no body to read after it.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = recv(c, buf, sizeof buf, 0);
            if (n <= 0) {
                break;
            }
            request.append(buf, static_cast<std::size_t>(n));
        }
        // Without a line break find gives npos, and substr then keeps all that arrived.
        m_requestLine = request.substr(0, request.find("\r\n"));
        if (m_silent) {
            // Holds the connection until the client gives up.
            while (recv(c, buf, sizeof buf, 0) > 0) {
            }
        } else {
            // The client may hang up before the whole answer is out, as with a body over its
            // limit. MSG_NOSIGNAL turns that into an error result; the default SIGPIPE would end
            // the test process.
            send(c, m_answer.data(), m_answer.size(), MSG_NOSIGNAL);
        }
        close(c);
    }

    std::string m_answer;
    bool m_silent = false;
    int m_listen = -1;
    int m_port = 0;
    std::thread m_thread;
    std::string m_requestLine;
};

// A port nothing listens on.
int closedPort() {
    // Binds to a port the system picks but never calls listen, then frees it, so a connection to
    // the returned number is refused at once and needs no timeout.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    close(s);
    return ntohs(addr.sin_port);
}

// Besides being the expected URL of the first test, this supplies the path and query that the
// local server should receive later. The cid value is the an text followed directly by the tid
// value.
const char* kTitleUrl = "https://collect.example/collect?v=1&ul=en-us&t=appview&sr=768x1024"
                        "&an=Twinkla%20Makeover&a=448166238&tid=UA-1-2&aid=org.salon.game"
                        "&cid=Twinkla%20MakeoverUA-1-2&_u=.sB&av=2.1&_v=ma1b3&cd=Helloworld"
                        "&qt=2500&z=185";

TEST(Analytics, TitleScreenUrlHasEveryKeyInOrder) {
    const AnalyticsSettings settings{"https://collect.example/collect", "UA-1-2", "org.salon.game"};
    EXPECT_EQ(GoogleAnalytics::requestUrl(settings, {768, 1024}, "Helloworld"), kTitleUrl);
}

// Rounding would give 481x800 here; cutting the fraction gives 480x799. With an empty endpoint the
// URL starts at its query, and rfind with position 0 tests exactly that prefix.
TEST(Analytics, WindowSizeIsTruncated) {
    const AnalyticsSettings settings{"", "", ""};
    const std::string url = GoogleAnalytics::requestUrl(settings, {480.9f, 799.99f}, "Dressup_6");
    EXPECT_NE(url.find("&sr=480x799&"), std::string::npos) << url;
    EXPECT_EQ(url.rfind("?v=1&", 0), 0u) << url;
    EXPECT_NE(url.find("&cd=Dressup_6&"), std::string::npos) << url;
}

TEST(Analytics, SettingsComeFromTheEnvironmentWhenSet) {
    ScopedEnv endpoint("SALON_ANALYTICS_ENDPOINT", "http://127.0.0.1:9/collect");
    ScopedEnv property("SALON_ANALYTICS_PROPERTY_ID", "UA-9");
    ScopedEnv app("SALON_ANALYTICS_APP_ID", "org.example");
    const AnalyticsSettings s = AnalyticsSettings::current();
    EXPECT_EQ(s.endpoint, "http://127.0.0.1:9/collect");
    EXPECT_EQ(s.propertyId, "UA-9");
    EXPECT_EQ(s.appId, "org.example");
}

TEST(Analytics, WithoutAnEndpointTheReportIsJournaledButNotSent) {
    // Set to empty on purpose, so that an endpoint in the environment of whoever runs the tests
    // cannot cause a real request.
    ScopedEnv endpoint("SALON_ANALYTICS_ENDPOINT", "");
    AppFixture app;
    GoogleAnalytics* analytics = GoogleAnalytics::create();
    EXPECT_TRUE(analytics->isTouchEnabled());
    analytics->call_google_analytics("Helloworld");
    EXPECT_TRUE(app.http->requests.empty());
    const std::string journal = app.journal.str();
    EXPECT_NE(journal.find("\"ev\":\"http\""), std::string::npos) << journal;
    EXPECT_NE(journal.find("\"tag\":\"POST test1\""), std::string::npos) << journal;
    EXPECT_NE(journal.find("sr=768x1024"), std::string::npos) << journal;
    EXPECT_NE(journal.find("cd=Helloworld"), std::string::npos) << journal;
}

TEST(Analytics, RequestHoldsItsNodeAndAnswersAreLogged) {
    ScopedEnv endpoint("SALON_ANALYTICS_ENDPOINT", "http://127.0.0.1:1/collect");
    AppFixture app;
    GoogleAnalytics* analytics = GoogleAnalytics::create();
    analytics->call_google_analytics("Level_Screen");
    // Fatal on failure, because the next line indexes the list.
    ASSERT_EQ(app.http->requests.size(), 1u);
    const auto& request = app.http->requests[0];
    EXPECT_EQ(request.tag, "POST test1");
    EXPECT_EQ(request.target.get(), analytics);
    EXPECT_EQ(request.url.rfind("http://127.0.0.1:1/collect?v=1&", 0), 0u);
    app.frames(1); // the node survives its frame: the request holds it

    testing::internal::CaptureStdout();
    // The recorded client never answers by itself, so the test plays the server and calls the
    // stored callback with a successful response.
    request.done(engine::HttpResponse{"POST test1", 200, "ok", "", true});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Http Test, dump data: ok\n");
    for (const char* line :
         {"POST test1 completed", "response code: 200",
          "response code: HTTP Status Code: 200, tag = POST test1", "Success. Thank You"}) {
        EXPECT_TRUE(app.logged(line)) << line;
    }
    EXPECT_FALSE(app.logged("response failed"));
}

TEST(Analytics, AFailedAnswerIsOnlyLogged) {
    AppFixture app;
    GoogleAnalytics* analytics = GoogleAnalytics::create();
    testing::internal::CaptureStdout();
    // Calls the handler directly, with no request behind it, to try an empty tag and status 0
    // together with an error text.
    analytics->onHttpRequestCompleted(
        engine::HttpResponse{"", 0, "", "Could not connect to server", false});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(app.logged("response code: 0"));
    EXPECT_TRUE(app.logged("response failed"));
    EXPECT_TRUE(app.logged("error buffer: Could not connect to server"));
    EXPECT_FALSE(app.logged(" completed")) << "no tag, no completion line";
    EXPECT_FALSE(app.logged("Success. Thank You"));
}

// With the real HTTP client, against servers on this machine.
AppFixture::Options withCurl() {
    AppFixture::Options options;
    options.http = std::make_unique<engine::CurlHttpClient>();
    return options;
}

// Steps frames until `line` is logged; the worker thread answers in its own time.
bool frameUntilLogged(AppFixture& app, const std::string& line) {
    // The bound of 600 rounds makes a missing answer a test failure and not a hang: about 30 s if
    // each wait lasts its full 50 ms.
    for (int i = 0; i < 600 && !app.logged(line); ++i) {
        // The cast is unchecked, so the app must have been built with a CurlHttpClient, as
        // withCurl does.
        static_cast<engine::CurlHttpClient&>(app.engine().http())
            .waitForResponses(std::chrono::milliseconds(50));
        app.frames(1);
    }
    // Looks once more, since the line may have been logged in the very last round.
    return app.logged(line);
}

TEST(Analytics, ReportReachesALocalServer) {
    LocalServer server;
    ScopedEnv endpoint("SALON_ANALYTICS_ENDPOINT",
                       "http://127.0.0.1:" + std::to_string(server.port()) + "/collect");
    ScopedEnv property("SALON_ANALYTICS_PROPERTY_ID", "UA-1-2");
    ScopedEnv appId("SALON_ANALYTICS_APP_ID", "org.salon.game");
    AppFixture app(withCurl());
    GoogleAnalytics::create()->call_google_analytics("Helloworld");
    testing::internal::CaptureStdout();
    const bool answered = frameUntilLogged(app, "Success. Thank You");
    // The capture ends before the assertion below, which may leave the test early and would
    // otherwise leave stdout captured.
    const std::string out = testing::internal::GetCapturedStdout();
    // Has to be fatal: without a connection, requestLine below would wait for the server thread
    // forever.
    ASSERT_TRUE(answered);
    EXPECT_EQ(out, "Http Test, dump data: ok\n");
    // A request line carries path and query but no host. The question mark in the search matters,
    // as "/collect" alone would already match in "//collect.example".
    const std::string path =
        std::string(kTitleUrl).substr(std::string(kTitleUrl).find("/collect?"));
    EXPECT_EQ(server.requestLine(), "GET " + path + " HTTP/1.1");
}

// The server is given as a function, so each one starts only when its own test runs. The name
// becomes part of the test's name and must keep to letters, digits and underscores.
struct ServerFault {
    const char* name;
    std::function<std::unique_ptr<LocalServer>()> server; // null: nothing listens
};

class AnalyticsServerFaults : public ::testing::TestWithParam<ServerFault> {};

// Whatever the analytics server does, the screen goes on unharmed: the failure is logged,
// nothing of the answer is dumped, and the request's node is let go.
TEST_P(AnalyticsServerFaults, AreLoggedAsFailedAndTheScreenGoesOn) {
    const std::unique_ptr<LocalServer> server = GetParam().server();
    const int port = server ? server->port() : closedPort();
    ScopedEnv endpoint("SALON_ANALYTICS_ENDPOINT",
                       "http://127.0.0.1:" + std::to_string(port) + "/collect");
    AppFixture::Options options;
    engine::CurlHttpClient::Options http;
    // Short limits keep the faults quick: the silent server is given up after 600 ms, and 4096
    // bytes is far below the 100000 of the huge body.
    http.connectTimeout = std::chrono::milliseconds(1000);
    http.totalTimeout = std::chrono::milliseconds(600);
    http.maxBodyBytes = 4096;
    options.http = std::make_unique<engine::CurlHttpClient>(http);
    AppFixture app(std::move(options));
    app.director().runWithScene(engine::Scene::create());
    engine::Scene* scene = app.scene();
    GoogleAnalytics* analytics = GoogleAnalytics::create();
    // Unlike in the other tests the node has a parent here, so it belongs to the running scene
    // while its request fails.
    scene->addChild(analytics);
    analytics->call_google_analytics("Makeover_1");
    testing::internal::CaptureStdout();
    const bool failed = frameUntilLogged(app, "response failed");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_TRUE(failed);
    EXPECT_TRUE(app.logged("POST test1 completed"));
    EXPECT_EQ(app.scene(), scene);
    // Two more frames after the failure show that the scene still steps with the node in it.
    app.frames(2);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, AnalyticsServerFaults,
    ::testing::Values(ServerFault{"refuses", [] { return std::unique_ptr<LocalServer>(); }},
                      ServerFault{
                          "never_answers",
                          [] { return std::make_unique<LocalServer>(std::string(), true); }},
                      ServerFault{"answers_garbage",
                                  [] {
                                      // The fourth byte is a zero, so a string built from the bare
                                      // pointer would stop after three bytes. Passing the size
                                      // less one keeps the zero and drops only the terminator.
                                      static const char kGarbage[] =
                                          "\x16\x03\x01\0\xff not a web server\r\n\r\n";
                                      return std::make_unique<LocalServer>(
                                          std::string(kGarbage, sizeof kGarbage - 1));
                                  }},
                      ServerFault{"answers_a_huge_body",
                                  [] {
                                      // The announced length is true, so it is the size alone that
                                      // makes this answer fail.
                                      return std::make_unique<LocalServer>(
                                          "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" +
                                          std::string(100000, 'x'));
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the client has its default limits and the node has no parent, so nothing but the request
// keeps it alive until the failure is logged.
TEST(Analytics, RefusedConnectionLogsResponseFailed) {
    ScopedEnv endpoint("SALON_ANALYTICS_ENDPOINT",
                       "http://127.0.0.1:" + std::to_string(closedPort()) + "/collect");
    AppFixture app(withCurl());
    app.director().runWithScene(engine::Scene::create());
    engine::Scene* scene = app.scene();
    GoogleAnalytics::create()->call_google_analytics("Makeover_1");
    ASSERT_TRUE(frameUntilLogged(app, "response failed"));
    EXPECT_TRUE(app.logged("POST test1 completed"));
    EXPECT_FALSE(app.logged("Success. Thank You"));
    EXPECT_EQ(app.scene(), scene);
}

} // namespace
