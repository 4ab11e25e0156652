/*
 * Derives the tile grid from the director's window size: 1024 by 768 gives 12 across and 9 down,
 * and a zero width gives one row.
 */
#include "engine/transitions/TileCount.h"

#include "engine/Engine.h"
#include "engine/director/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {

Size TileCount::forWindow() {
    const Size win = Engine::current().director().getWinSize();
    const float down =
        win.width > 0.f ? std::round(static_cast<float>(kAcross) * win.height / win.width) : 1.f;
    return {static_cast<float>(kAcross), std::clamp(down, 1.f, 4.f * kAcross)};
}

} // namespace engine
