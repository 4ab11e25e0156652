#pragma once

#include "engine/http/HttpClient.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Journal;

// HttpClient on libcurl: one worker thread runs the requests one after another with its
// own easy handle; answers wait in a queue until `deliverResponses` runs their handlers on
// the rendering thread. Only http:// and https:// addresses are fetched; any other gives a
// failed response. A request retains its target from `get` until its handler has run.
//
// Journal events: `http` (url, tag) for each request, `http-response` (tag, code, ok) as
// each answer is delivered. `journal` may be null: the current engine's is used then.
class CurlHttpClient final : public HttpClient {
public:
    struct Options {
        std::chrono::milliseconds connectTimeout{5000};
        // The whole transfer, connecting included.
        std::chrono::milliseconds totalTimeout{10000};
        // A longer body fails the transfer rather than filling memory.
        std::size_t maxBodyBytes = 16u << 20;
    };

    // Must be constructed on the main thread (it initialises libcurl once per process).
    CurlHttpClient();
    explicit CurlHttpClient(Options options, Journal* journal = nullptr);
    // Shuts down (see shutdown).
    ~CurlHttpClient() override;

    // Rendering thread only.
    void get(const std::string& url, const std::string& tag, Ref* target, Handler done) override;
    void deliverResponses() override;
    // Aborts the transfer in flight and stops the worker within a second, then releases
    // the targets of all requests whose handlers will now never run. Later requests are
    // dropped. Idempotent.
    void shutdown() override;

    // Applies to requests made after the call.
    void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);

    // Blocks until at least one answer is ready to deliver or `timeout` passes; true when
    // one is. For tests and tools that have no frame loop.
    bool waitForResponses(std::chrono::milliseconds timeout);

private:
    struct Request;
    struct Response;

    void run();

    Options m_options;
    Journal* m_journal;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_answered;
    std::deque<std::unique_ptr<Request>> m_pending;
    std::vector<Response> m_done;
    bool m_stopping = false;
    // The transfer in flight watches this to abort early.
    std::atomic<bool> m_abort{false};
    void* m_multi = nullptr; // CURLM*, owned by the client, used by the worker
    std::thread m_worker;
};

} // namespace engine
