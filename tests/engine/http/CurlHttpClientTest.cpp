/*
 * Tests the curl HTTP client against real sockets on the loopback interface. LoopbackServer
 * answers or stays silent on its own thread, while ClosedPort gives an address that refuses
 * connections. The tests start a request with get, block in waitForResponses until an answer has
 * come in, and then call deliverResponses, which runs the handler on the test's own thread. Probe
 * is a reference-counted target whose deletion shows how long a request holds it. The fixture's
 * client writes to a journal kept in a string, and the last test leaves delivery to the engine's
 * frame loop.
 */
#include "engine/http/CurlHttpClient.h"
#include "engine/Engine.h"
#include "engine/core/Journal.h"
#include "engine/core/Ref.h"
#include "engine/director/Director.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <sstream>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

// A one-thread HTTP server on 127.0.0.1 that answers every connection the same way, or
// (silent) accepts and reads but never answers until it is destroyed.
class LoopbackServer {
public:
    // The socket is listening before the thread starts, so url() is usable as soon as the
    // constructor returns. A client may even connect before serve() first polls, because the
    // kernel keeps the connection in the backlog.
    LoopbackServer(int status, std::string body, bool silent = false)
        : m_status(status), m_body(std::move(body)), m_silent(silent) {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The zeroed address leaves the port at 0, which asks the kernel for a free one, so tests
        // running side by side do not clash. getsockname then reads back the port that was chosen.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
            ::listen(m_listen, 8) != 0 ||
            ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            ADD_FAILURE() << "cannot listen on 127.0.0.1";
        }
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        // The thread looks at this flag between polls of 20 ms, so the join is short even while a
        // silent connection is open. The listening socket is closed after the join because serve()
        // uses it until then.
        m_stop = true;
        m_thread.join();
        ::close(m_listen);
    }

    std::string url(const std::string& path = "/collect") const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    // The request line of the last request read, e.g. "GET /collect?v=1 HTTP/1.1".
    std::string requestLine() {
        const std::lock_guard lock(m_mutex);
        return m_requestLine;
    }
    // True once a connection has been accepted, whether or not a request was read from it.
    // m_connected is not reset, so a call made after the accept returns at once. False means the
    // timeout passed.
    bool waitForConnection(std::chrono::milliseconds timeout) {
        std::unique_lock lock(m_mutex);
        return m_connectedCv.wait_for(lock, timeout, [this] { return m_connected; });
    }

private:
    // Waits for fd to become readable, giving up when the server stops.
    bool readable(int fd) {
        while (!m_stop) {
            pollfd p{fd, POLLIN, 0};
            // The 20 ms limit lets the loop notice m_stop without any traffic. poll also reports a
            // closed or failed connection, so true means that the next call will not block, not
            // that there is data.
            if (::poll(&p, 1, 20) > 0) {
                return true;
            }
        }
        return false;
    }
    // Connections are served one after another on m_thread: while a silent one is held open, a
    // second one waits in the listen backlog.
    void serve() {
        while (readable(m_listen)) {
            const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) {
                continue;
            }
            {
                // The flag is set under the mutex so that a waiter cannot miss the change between
                // testing it and going to sleep.
                const std::lock_guard lock(m_mutex);
                m_connected = true;
            }
            m_connectedCv.notify_all();
            std::string request;
            char buf[4096];
            // A request may arrive in pieces, so reading goes on until the blank line that ends
            // the headers; a GET has no body after it. The loop also ends when the peer closes,
            // recv fails or the server stops.
            while (request.find("\r\n\r\n") == std::string::npos && readable(fd)) {
                const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
                if (n <= 0) {
                    break;
                }
                request.append(buf, static_cast<std::size_t>(n));
            }
            {
                // Stored before the answer is sent, so a test that has its response reads the line
                // of that same request. Without a line break find gives npos, and substr keeps the
                // whole text.
                const std::lock_guard lock(m_mutex);
                m_requestLine = request.substr(0, request.find("\r\n"));
            }
            if (m_silent) {
                // Discards input until the client hangs up or the server stops. An aborted request
                // therefore frees the thread for the next connection.
                while (readable(fd) && ::recv(fd, buf, sizeof buf, 0) > 0) {
                }
            } else {
                // The length comes from the string's size, not from a terminator, so a body
                // containing zero bytes is announced and sent in full.
                const std::string answer =
                    "HTTP/1.1 " + std::to_string(m_status) +
                    " Status\r\nContent-Length: " + std::to_string(m_body.size()) +
                    "\r\nConnection: close\r\n\r\n" + m_body;
                (void)::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
            ::close(fd);
        }
    }

    int m_status;
    std::string m_body;
    bool m_silent;
    int m_listen = -1;
    int m_port = 0;
    // Written by the destructor and read by the server thread without the mutex, hence atomic.
    std::atomic<bool> m_stop{false};
    // Guards m_connected and m_requestLine, which the server thread writes and the test thread
    // reads.
    std::mutex m_mutex;
    std::condition_variable m_connectedCv;
    bool m_connected = false;
    std::string m_requestLine;
    std::thread m_thread;
};

// A port on which nothing listens: bound (so nobody else takes it meanwhile) but never
// listening, so connections are refused.
class ClosedPort {
public:
    ClosedPort() {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), len);
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
    }
    // Closing gives the port back to the system, so the object has to outlive the requests made to
    // its url().
    ~ClosedPort() { ::close(m_fd); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }

private:
    int m_fd;
    int m_port;
};

// Notes its own deletion.
class Probe : public Ref {
public:
    // The flag belongs to the test and has to outlive the probe, whose destructor writes through
    // this reference.
    explicit Probe(bool& deleted) : m_deleted(deleted) {}
    ~Probe() override { m_deleted = true; }

private:
    bool& m_deleted;
};

class CurlHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Loopback only: a proxy from the environment must not take part.
        ::setenv("no_proxy", "*", 1);
        ::setenv("NO_PROXY", "*", 1);
        m_journal.attach(&m_journalText);
    }

    std::unique_ptr<CurlHttpClient> client(CurlHttpClient::Options options = {}) {
        return std::make_unique<CurlHttpClient>(options, &m_journal);
    }

    // Runs frames until one response was delivered (at most 10 s).
    static HttpResponse fetch(CurlHttpClient& http, const std::string& url) {
        HttpResponse got;
        bool done = false;
        // The handler runs inside deliverResponses on this same thread, so it can write to the
        // locals without a lock.
        http.get(url, "POST test1", nullptr, [&](const HttpResponse& r) {
            got = r;
            done = true;
        });
        for (int i = 0; i < 100 && !done; ++i) {
            http.waitForResponses(100ms);
            http.deliverResponses();
        }
        EXPECT_TRUE(done) << "no response for " << url;
        return got;
    }

    std::vector<nlohmann::json> journalEvents() const {
        std::vector<nlohmann::json> events;
        std::istringstream in(m_journalText.str());
        for (std::string line; std::getline(in, line);) {
            // The journal holds one JSON object per line. parse throws on a line that is not valid
            // JSON, which fails the test.
            events.push_back(nlohmann::json::parse(line));
        }
        return events;
    }

    // Declared before m_journal, which is attached to it by pointer, so that the stream is
    // destroyed after the journal.
    std::ostringstream m_journalText;
    Journal m_journal;
};

TEST_F(CurlHttpClientTest, DeliversStatusAndBodyOnTheCallingThread) {
    struct Case {
        int status;
        std::string body;
    };
    // The last body starts with a zero byte, so its length of 3 is given explicitly; built from
    // the literal alone, the string would be empty.
    for (const Case& c : {Case{200, "Success"}, Case{404, "<h1>Not Found</h1>"}, Case{500, ""},
                          Case{200, std::string("\0\x01\xff", 3)}}) {
        SCOPED_TRACE(c.status);
        LoopbackServer server(c.status, c.body);
        auto http = client();
        const auto caller = std::this_thread::get_id();
        // A default thread id stands for no thread, so the comparison below also fails if the
        // handler did not run.
        std::thread::id ranOn;
        HttpResponse got;
        http->get(server.url("/collect?v=1&cd=Helloworld"), "POST test1", nullptr,
                  [&](const HttpResponse& r) {
                      got = r;
                      ranOn = std::this_thread::get_id();
                  });
        ASSERT_TRUE(http->waitForResponses(10s));
        http->deliverResponses();
        EXPECT_EQ(ranOn, caller);
        // A status other than 2xx is still a completed transfer.
        EXPECT_TRUE(got.ok) << got.error;
        EXPECT_EQ(got.code, c.status);
        EXPECT_EQ(got.body, c.body);
        EXPECT_EQ(got.tag, "POST test1");
        EXPECT_EQ(server.requestLine(), "GET /collect?v=1&cd=Helloworld HTTP/1.1");
    }
}

TEST_F(CurlHttpClientTest, JournalsTheRequestAndItsDelivery) {
    LoopbackServer server(200, "ok");
    auto http = client();
    fetch(*http, server.url());
    const auto events = journalEvents();
    // One line is written for the request and one for its delivery, in that order.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["ev"], "http");
    EXPECT_EQ(events[0]["url"], server.url());
    EXPECT_EQ(events[0]["tag"], "POST test1");
    EXPECT_EQ(events[1]["ev"], "http-response");
    EXPECT_EQ(events[1]["tag"], "POST test1");
    EXPECT_EQ(events[1]["code"], 200);
    EXPECT_EQ(events[1]["ok"], true);
}

TEST_F(CurlHttpClientTest, TransportFailuresAreFailedResponsesWithAnErrorText) {
    ClosedPort closed;
    LoopbackServer silent(200, "", /*silent=*/true);
    LoopbackServer big(200, std::string(64, 'x'));
    CurlHttpClient::Options options;
    // The total limit is the shorter of the two, so it is what ends the request to the silent
    // server, after about 300 ms. The 64-byte body of the third server is over the 16-byte limit.
    options.connectTimeout = 2000ms;
    options.totalTimeout = 300ms;
    options.maxBodyBytes = 16;
    struct Case {
        const char* name;
        std::string url;
        const char* errorContains;
    };
    // An empty errorContains is found in any text, so the refused case asks just for some error
    // message and does not depend on its wording.
    const std::vector<Case> cases = {
        {"refused", closed.url(), ""},
        {"never answers", silent.url(), "timed out"},
        {"body too large", big.url(), "larger than 16 bytes"},
        // Only web addresses are fetched, whatever else curl could read.
        {"file scheme", "file:///etc/passwd", "only http and https"},
        {"ftp scheme", "ftp://127.0.0.1/", "only http and https"},
        {"no scheme", "127.0.0.1/", "only http and https"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto http = client(options);
        const HttpResponse got = fetch(*http, c.url);
        EXPECT_FALSE(got.ok);
        EXPECT_FALSE(got.error.empty());
        EXPECT_NE(got.error.find(c.errorContains), std::string::npos) << got.error;
        EXPECT_TRUE(got.body.empty());
        // These two cases do reach a server, so they are not held to code 0. For the large body,
        // the server has sent its 200 status line before the limit is hit.
        if (std::string(c.name) != "never answers" && std::string(c.name) != "body too large") {
            EXPECT_EQ(got.code, 0);
        }
    }
}

TEST_F(CurlHttpClientTest, TheTargetLivesUntilItsHandlerHasRun) {
    LoopbackServer server(200, "ok");
    auto http = client();
    bool deleted = false;
    // The count starts at 1 for the test. get adds one, the release below takes the test's share
    // away, and the handler must therefore see exactly 1. It falls to 0 after delivery.
    auto* target = new Probe(deleted);
    bool aliveInHandler = false;
    http->get(server.url(), "tag", target,
              [&](const HttpResponse&) { aliveInHandler = !deleted && target->refCount() == 1; });
    // The screen that made the request goes away before the answer arrives.
    target->release();
    EXPECT_FALSE(deleted);
    ASSERT_TRUE(http->waitForResponses(10s));
    // Waiting does not run the handler or let go of the target; that is left to deliverResponses.
    EXPECT_FALSE(deleted);
    http->deliverResponses();
    EXPECT_TRUE(aliveInHandler);
    EXPECT_TRUE(deleted);
}

TEST_F(CurlHttpClientTest, ShutdownAbortsARequestInFlightAndReleasesItsTarget) {
    LoopbackServer silent(200, "", /*silent=*/true);
    CurlHttpClient::Options options;
    // Both limits are far above the one second allowed below, so a quick return cannot be the work
    // of a timeout.
    options.connectTimeout = 30s;
    options.totalTimeout = 60s;
    auto http = client(options);
    bool deleted = false, queuedDeleted = false, ran = false;
    auto* target = new Probe(deleted);
    auto* queued = new Probe(queuedDeleted);
    http->get(silent.url(), "in flight", target, [&](const HttpResponse&) { ran = true; });
    http->get(silent.url(), "queued", queued, [&](const HttpResponse&) { ran = true; });
    target->release();
    queued->release();
    // Makes sure that a transfer is really under way; otherwise shutdown might be tested with
    // nothing more than waiting requests.
    ASSERT_TRUE(silent.waitForConnection(10s));

    const auto start = std::chrono::steady_clock::now();
    http->shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);

    EXPECT_TRUE(deleted);
    EXPECT_TRUE(queuedDeleted);
    // The aborted requests must not turn up here as failed responses: their handlers are dropped
    // without being run.
    http->deliverResponses();
    EXPECT_FALSE(ran);

    // After shutdown requests are dropped, holding nothing.
    bool lateDeleted = false;
    auto* late = new Probe(lateDeleted);
    http->get(silent.url(), "late", late, [&](const HttpResponse&) { ran = true; });
    // Had get kept a reference, this release would leave the count at 1 and the probe alive.
    late->release();
    EXPECT_TRUE(lateDeleted);
    http->deliverResponses();
    EXPECT_FALSE(ran);
}

TEST_F(CurlHttpClientTest, DestroyingTheClientWithARequestInFlightReturnsPromptly) {
    LoopbackServer silent(200, "", /*silent=*/true);
    CurlHttpClient::Options options;
    options.totalTimeout = 60s;
    auto http = client(options);
    http->get(silent.url(), "in flight", nullptr, [](const HttpResponse&) {});
    ASSERT_TRUE(silent.waitForConnection(10s));
    const auto start = std::chrono::steady_clock::now();
    // No shutdown call comes first, so the destructor itself has to abort the transfer, well
    // before the 60 s limit.
    http.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

// Inside the engine: the director delivers answers in a frame's input step, and a target
// handed to the release pool lives on, held by its request, across frames until then.
TEST(CurlHttpClientInEngine, TheFrameLoopDeliversAndTheTargetOutlivesItsFrame) {
    ::setenv("no_proxy", "*", 1);
    LoopbackServer server(200, "ok");
    Platform platform;
    // The client must be in place before the next line, which moves the platform into the engine.
    platform.http = std::make_unique<CurlHttpClient>();
    Engine engine(std::move(platform));
    std::ostringstream journalText;
    engine.journal().attach(&journalText);

    bool deleted = false, handled = false;
    auto* target = new Probe(deleted);
    target->autorelease(); // a node made this frame that nothing else keeps
    engine.http().get(server.url(), "POST test1", target,
                      [&](const HttpResponse& r) { handled = !deleted && r.ok && r.code == 200; });
    engine.director().mainLoop(); // drains the pool: only the request holds the target now
    EXPECT_FALSE(deleted);
    // The cast is valid because the platform was given exactly this class above. It is needed to
    // reach waitForResponses.
    auto& http = static_cast<CurlHttpClient&>(engine.http());
    for (int i = 0; i < 100 && !handled; ++i) {
        // Sleeping until an answer is there keeps the loop from using up its 100 frames before the
        // server has replied.
        http.waitForResponses(100ms);
        engine.director().mainLoop();
    }
    EXPECT_TRUE(handled);
    EXPECT_TRUE(deleted);
    // The journal is searched as text, so the order of the fields ev, tag and code is checked
    // along with their values.
    EXPECT_NE(journalText.str().find(R"("ev":"http-response","tag":"POST test1","code":200)"),
              std::string::npos)
        << journalText.str();
}

} // namespace
} // namespace engine
