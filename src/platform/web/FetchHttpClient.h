#pragma once

#include "engine/http/HttpClient.h"

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

namespace engine::web {

// HttpClient on the browser's fetch (emscripten's fetch API): requests run in the
// browser, answers wait until `deliverResponses` runs their handlers in a frame, as with
// the desktop's client. Only http:// and https:// addresses are fetched; any other gives a
// failed response. A body over the limit fails the request. A request retains its target
// from `get` until its handler has run (or shutdown drops it).
//
// Journal events, as the desktop's: `http` (url, tag) for each request, `http-response`
// (tag, code, ok) as each answer is delivered.
class FetchHttpClient final : public HttpClient {
public:
    static constexpr unsigned kTimeoutMs = 10000;
    static constexpr std::size_t kMaxBodyBytes = 16u << 20;

    FetchHttpClient() = default;
    ~FetchHttpClient() override;

    void get(const std::string& url, const std::string& tag, Ref* target, Handler done) override;
    void deliverResponses() override;
    // Requests in flight are abandoned (their answers are dropped, their targets released);
    // later requests are dropped. Idempotent.
    void shutdown() override;

    // For the browser's callbacks.
    void answered(unsigned id, HttpResponse response);

private:
    struct Request {
        std::string tag;
        Ref* target = nullptr;
        Handler done;
    };
    struct Answer {
        Request request;
        HttpResponse response;
    };

    std::map<unsigned, Request> m_inFlight;
    std::vector<Answer> m_done;
    unsigned m_nextId = 1;
    bool m_stopping = false;
};

} // namespace engine::web
