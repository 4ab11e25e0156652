/*
 * Runs GET requests on one worker thread and hands the answers back to whichever thread calls
 * deliverResponses. A request moves from m_pending through run() into m_done, and from there into
 * a local batch whose handlers are called. m_mutex guards the two queues, m_stopping and
 * m_options; m_abort is atomic so that curl's progress callback can read it in mid-transfer.
 * shutdown() joins the worker before it frees the multi handle, and only then gives back the
 * targets still held.
 */
#include "engine/http/CurlHttpClient.h"

#include "engine/core/EngineContext.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace engine {

struct CurlHttpClient::Request {
    std::string url;
    std::string tag;
    // Touched on the rendering thread only; the worker just carries them along.
    Ref* target = nullptr;
    Handler done;
    Options options;
};

// Keeps the request beside its answer, since delivery needs the handler and the target from it.
struct CurlHttpClient::Response {
    std::unique_ptr<Request> request;
    HttpResponse response;
};

namespace {

// Lives on the worker's stack for one transfer; curl holds its address for both callbacks below.
struct Transfer {
    std::string body;
    std::size_t maxBody = 0;
    bool tooLarge = false;
    const std::atomic<bool>* abort = nullptr;
};

// Takes a piece of the body whole or refuses it whole. With maxBody 10 and 8 bytes stored, a piece
// of 2 is appended, while a piece of 3 makes 11 and fails the transfer.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t->body.size() + n > t->maxBody) {
        t->tooLarge = true;
        return 0; // makes curl fail the transfer
    }
    t->body.append(data, n);
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Non-zero aborts the transfer: how shutdown stops a request that is stalled.
    return static_cast<Transfer*>(user)->abort->load() ? 1 : 0;
}

} // namespace

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Options{}) {}

CurlHttpClient::CurlHttpClient(Options options, Journal* journal)
    : m_options(options), m_journal(journal) {
    // Not thread-safe in libcurl, hence once, here, before any worker exists.
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Must exist before the thread starts, because run() reads m_multi without the lock. If it is
    // null, run() answers requests with a failure.
    m_multi = curl_multi_init();
    m_worker = std::thread([this] { run(); });
}

CurlHttpClient::~CurlHttpClient() {
    // Joins the worker: destroying a std::thread that is still joinable would end the program.
    shutdown();
}

void CurlHttpClient::setTimeouts(std::chrono::milliseconds connect,
                                 std::chrono::milliseconds total) {
    const std::lock_guard lock(m_mutex);
    m_options.connectTimeout = connect;
    m_options.totalTimeout = total;
}

void CurlHttpClient::get(const std::string& url, const std::string& tag, Ref* target,
                         Handler done) {
    Journal* journal = m_journal;
    if (!journal && EngineContext::hasCurrent()) {
        journal = &EngineContext::current().journal();
    }
    // Written before the checks below, so a request with a refused scheme or one dropped after
    // shutdown is journalled too.
    if (journal) {
        journal->write("http", {{"url", url}, {"tag", tag}});
    }

    auto request = std::make_unique<Request>();
    request->url = url;
    request->tag = tag;
    request->done = std::move(done);

    const std::lock_guard lock(m_mutex);
    // Returns before the target is retained: shutdown empties the queues once, so a reference
    // taken now would not be given back.
    if (m_stopping) {
        return;
    }
    // Copied under the lock that setTimeouts takes, so both time-outs come from the same call.
    request->options = m_options;
    request->target = target;
    if (target) {
        target->retain();
    }
    // Other schemes (file://, ftp://...) would let an address read or reach things a
    // web request must not; they fail like an unreachable server.
    if (!hasWebScheme(url)) {
        // Queued like a finished transfer instead of being answered here, so the handler does not
        // run inside get(). The code stays 0 and ok stays false.
        HttpResponse failed;
        failed.tag = tag;
        failed.error = "unsupported address (only http and https are fetched)";
        m_done.push_back({std::move(request), std::move(failed)});
        m_answered.notify_all();
        return;
    }
    m_pending.push_back(std::move(request));
    m_wake.notify_one();
}

void CurlHttpClient::deliverResponses() {
    std::vector<Response> batch;
    {
        const std::lock_guard lock(m_mutex);
        // Handlers run without the lock, because one may call get(), which takes the same mutex.
        // Answers that arrive meanwhile wait for the next call.
        batch.swap(m_done);
    }
    Journal* journal = m_journal;
    if (!journal && EngineContext::hasCurrent()) {
        journal = &EngineContext::current().journal();
    }
    for (Response& r : batch) {
        if (journal) {
            journal->write(
                "http-response",
                {{"tag", r.response.tag}, {"code", r.response.code}, {"ok", r.response.ok}});
        }
        if (r.request->done) {
            r.request->done(r.response);
        }
        // Only now may the target go: the handler above may have used it.
        if (r.request->target) {
            r.request->target->release();
        }
    }
}

bool CurlHttpClient::waitForResponses(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    // The condition is tested before sleeping, so an answer already queued returns at once. The
    // answers stay queued for deliverResponses.
    return m_answered.wait_for(lock, timeout, [this] { return !m_done.empty(); });
}

void CurlHttpClient::shutdown() {
    {
        const std::lock_guard lock(m_mutex);
        // A second call, such as the destructor's after an explicit shutdown, ends here, so the
        // multi handle is freed once.
        if (m_stopping) {
            return;
        }
        // Set under the mutex so that the worker cannot miss it between testing its condition and
        // going to sleep.
        m_stopping = true;
    }
    m_abort = true;
    m_wake.notify_all();
    // Ends a wait inside curl at once rather than at its next time-out.
    curl_multi_wakeup(static_cast<CURLM*>(m_multi));
    if (m_worker.joinable()) {
        m_worker.join();
    }
    curl_multi_cleanup(static_cast<CURLM*>(m_multi));
    m_multi = nullptr;

    std::deque<std::unique_ptr<Request>> pending;
    std::vector<Response> done;
    {
        // The worker posts an aborted transfer to m_done as a failure, so both queues can hold
        // targets. They are released outside the lock, as a release may run a destructor.
        const std::lock_guard lock(m_mutex);
        pending.swap(m_pending);
        done.swap(m_done);
    }
    for (auto& r : done) {
        pending.push_back(std::move(r.request));
    }
    // Abandoned: their handlers never run, but what they held is given back.
    for (auto& r : pending) {
        if (r->target) {
            r->target->release();
        }
    }
}

void CurlHttpClient::run() {
    // One easy handle for the life of the worker, reused for every request.
    CURL* easy = curl_easy_init();
    for (;;) {
        std::unique_ptr<Request> request;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_pending.empty(); });
            // Stopping wins over waiting requests; those stay in m_pending for shutdown to
            // release.
            if (m_stopping) {
                break;
            }
            request = std::move(m_pending.front());
            m_pending.pop_front();
        }
        HttpResponse response;
        response.tag = request->tag;
        // Without a handle the requests are still answered, as failures, so their handlers run and
        // their targets are released.
        if (!easy) {
            response.error = "cannot start a transfer";
        } else {
            Transfer transfer;
            transfer.maxBody = request->options.maxBodyBytes;
            transfer.abort = &m_abort;
            char errorText[CURL_ERROR_SIZE] = {};
            // Clears the previous request's options, among them pointers to a Transfer and an
            // error buffer that no longer exist.
            curl_easy_reset(easy);
            curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str());
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            // Signals would reach the game's threads; time-outs work without them.
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                             static_cast<long>(request->options.connectTimeout.count()));
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                             static_cast<long>(request->options.totalTimeout.count()));
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
            // libcurl calls the progress function only when this is 0.
            curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
            curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
#if LIBCURL_VERSION_NUM >= 0x075700
            // Do not wait for a name lookup still running when the client shuts down.
            curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
#endif
            // Stands if m_abort ends the loop before curl reports an outcome, so a request cut off
            // by shutdown counts as failed.
            CURLcode result = CURLE_ABORTED_BY_CALLBACK;
            CURLM* multi = static_cast<CURLM*>(m_multi);
            if (!multi || curl_multi_add_handle(multi, easy) != CURLM_OK) {
                result = CURLE_FAILED_INIT;
            } else {
                int running = 1;
                while (!m_abort) {
                    if (curl_multi_perform(multi, &running) != CURLM_OK) {
                        result = CURLE_FAILED_INIT;
                        break;
                    }
                    // Only one handle is ever added, so 0 means this transfer is over. Its outcome
                    // comes from the message queue, as curl_multi_perform reports only on the
                    // multi handle.
                    if (running == 0) {
                        int left = 0;
                        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                            if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy) {
                                result = msg->data.result;
                            }
                        }
                        break;
                    }
                    // Woken early by curl_multi_wakeup on shutdown.
                    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
                }
                // Detached so that the next round can reset the handle and add it again.
                curl_multi_remove_handle(multi, easy);
            }
            long code = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
            response.code = code;
            // Judges the transfer and not the status: a 404 page received in full gives code 404
            // and ok true.
            response.ok = result == CURLE_OK;
            if (!response.ok) {
                // curl sees the refusal in onBody only as a write error; the flag allows a clearer
                // text.
                if (transfer.tooLarge) {
                    response.error =
                        "response body larger than " + std::to_string(transfer.maxBody) + " bytes";
                } else {
                    response.error = errorText[0] ? errorText : curl_easy_strerror(result);
                }
            } else {
                // Moved only on success, so a partly received body is not passed on.
                response.body = std::move(transfer.body);
            }
        }
        {
            const std::lock_guard lock(m_mutex);
            m_done.push_back({std::move(request), std::move(response)});
        }
        m_answered.notify_all();
    }
    // Runs before the join in shutdown returns, and so before the multi handle is freed.
    if (easy) {
        curl_easy_cleanup(easy);
    }
}

} // namespace engine
