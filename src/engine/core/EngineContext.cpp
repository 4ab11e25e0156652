#include "engine/core/EngineContext.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
// The one context that is alive; the toolkit's static operations reach it here.
EngineContext* g_current = nullptr;
} // namespace

EngineContext& EngineContext::current() {
    assert(g_current && "no engine is alive");
    return *g_current;
}

bool EngineContext::hasCurrent() {
    return g_current != nullptr;
}

void EngineContext::makeCurrent() {
    if (g_current) {
        // Two live engines would share one accessor; that is a programming error.
        std::fprintf(stderr, "engine: a second Engine was created while one is alive\n");
        std::abort();
    }
    g_current = this;
}

void EngineContext::clearCurrent() {
    g_current = nullptr;
}

} // namespace engine
