/*
 * Sends GET requests through the browser's fetch and holds each outcome until a frame asks for it.
 * `get` files the request in m_inFlight under a fresh id and starts the transfer. Both browser
 * callbacks lead to `finished`, which turns the result into a response for `answered`, and that
 * moves the pair to m_done, where `deliverResponses` picks it up. The set of live clients joins
 * the two sides: a callback can outlast its client, so the pointer is looked up there before it is
 * used.
 */
#include "platform/web/FetchHttpClient.h"

#include "engine/Engine.h"
#include "engine/core/Journal.h"
#include "engine/core/Ref.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <set>

namespace engine::web {

namespace {

// Clients alive, so that an answer arriving after its client went away is dropped.
std::set<FetchHttpClient*>& liveClients() {
    static std::set<FetchHttpClient*> clients;
    return clients;
}

// One heap record per fetch, carried as its userData and deleted in `finished`. The client pointer
// may dangle by then, so it is only compared with the live set until it is found there.
struct Pending {
    FetchHttpClient* client;
    unsigned id;
};

Journal* currentJournal() {
    return Engine::hasCurrent() ? &Engine::current().journal() : nullptr;
}

// `ok` tells that an answer came, not that the server agreed: a 404 gives ok with code 404, while
// a status of 0 gives code 0 and an error text. An answer over the limit keeps its status code but
// loses its body.
void finished(emscripten_fetch_t* fetch, bool transferred) {
    auto* pending = static_cast<Pending*>(fetch->userData);
    HttpResponse response;
    response.code = transferred ? fetch->status : 0;
    if (!transferred) {
        response.error = fetch->statusText[0] ? fetch->statusText : "no answer";
    } else if (fetch->numBytes > FetchHttpClient::kMaxBodyBytes) {
        response.error = "answer too long";
    } else {
        response.ok = true;
        response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    if (liveClients().count(pending->client)) {
        pending->client->answered(pending->id, std::move(response));
    }
    delete pending;
    emscripten_fetch_close(fetch);
}

void succeeded(emscripten_fetch_t* fetch) {
    // A status of 0 is a network failure the browser reports as a finished transfer.
    finished(fetch, fetch->status != 0);
}

void failed(emscripten_fetch_t* fetch) {
    // An HTTP error status still is an answer: the transfer completed.
    finished(fetch, fetch->status != 0);
}

} // namespace

FetchHttpClient::~FetchHttpClient() {
    shutdown();
}

void FetchHttpClient::get(const std::string& url, const std::string& tag, Ref* target,
                          Handler done) {
    if (Journal* journal = currentJournal()) {
        journal->write("http", {{"url", url}, {"tag", tag}});
    }
    if (m_stopping) {
        return;
    }
    if (target) {
        target->retain();
    }
    Request request{tag, target, std::move(done)};
    if (!hasWebScheme(url)) {
        HttpResponse response;
        response.tag = tag;
        response.error = "unsupported address (only http and https are fetched)";
        // Queued like a real answer instead of calling the handler here, so handlers run only from
        // `deliverResponses`, never inside `get`.
        m_done.push_back({std::move(request), std::move(response)});
        return;
    }
    const unsigned id = m_nextId++;
    // Filed before the fetch starts, so the callback finds its id.
    m_inFlight.emplace(id, std::move(request));
    liveClients().insert(this);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = kTimeoutMs;
    attr.onsuccess = succeeded;
    attr.onerror = failed;
    attr.userData = new Pending{this, id};
    emscripten_fetch(&attr, url.c_str());
}

void FetchHttpClient::answered(unsigned id, HttpResponse response) {
    auto it = m_inFlight.find(id);
    if (it == m_inFlight.end()) {
        return;
    }
    response.tag = it->second.tag;
    m_done.push_back({std::move(it->second), std::move(response)});
    m_inFlight.erase(it);
}

void FetchHttpClient::deliverResponses() {
    std::vector<Answer> batch;
    // Handlers may call `get` or `shutdown`, which change m_done; the loop walks its own batch,
    // and an answer queued meanwhile waits for the next call.
    batch.swap(m_done);
    Journal* journal = currentJournal();
    for (Answer& a : batch) {
        if (journal) {
            journal->write(
                "http-response",
                {{"tag", a.response.tag}, {"code", a.response.code}, {"ok", a.response.ok}});
        }
        if (a.request.done) {
            a.request.done(a.response);
        }
        // Only now may the target go: the handler above may have used it.
        if (a.request.target) {
            a.request.target->release();
        }
    }
}

void FetchHttpClient::shutdown() {
    m_stopping = true;
    // From here on a late callback frees its own record and fetch without touching this client.
    liveClients().erase(this);
    for (auto& [id, request] : m_inFlight) {
        if (request.target) {
            request.target->release();
        }
    }
    m_inFlight.clear();
    for (Answer& a : m_done) {
        if (a.request.target) {
            a.request.target->release();
        }
    }
    m_done.clear();
}

} // namespace engine::web
