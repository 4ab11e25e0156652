#include "engine/core/WeakPtr.h"

#include "engine/core/Log.h"

namespace engine::detail {

void reportExpiredWeakPtr() {
    // The monkey and the tests watch the log for assertions.
    log("Assert failed: a kept pointer was used after the engine deleted its object");
}

} // namespace engine::detail
