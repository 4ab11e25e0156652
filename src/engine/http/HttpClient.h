#pragma once

#include <functional>
#include <string>

namespace engine {

class Ref;

// Whether `url` is an http:// or https:// address (the scheme in any case). Clients fetch
// only those: other schemes (file://, ftp://...) would let an address read or reach things
// a web request must not.
bool hasWebScheme(const std::string& url);

struct HttpResponse {
    std::string tag;
    long code = 0;     // HTTP status; 0 when no answer came
    std::string body;  // raw bytes
    std::string error; // the transport's error text when `ok` is false
    bool ok = false;   // the transfer completed (any status code)
};

// Asynchronous GET. `done` runs later on the rendering thread, in the input step of a
// frame; `target` (may be null) is retained until `done` has run.
class HttpClient {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    virtual void get(const std::string& url, const std::string& tag, Ref* target, Handler done) = 0;
    // Runs the handlers of responses that have arrived. Called by the director each frame.
    virtual void deliverResponses() = 0;
    // Stops the worker; requests still in flight are abandoned (their handlers never run).
    virtual void shutdown() = 0;
};

} // namespace engine
