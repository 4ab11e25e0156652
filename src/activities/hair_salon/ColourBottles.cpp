/*
 * Keeps the open flags, the colour mode and the paint colour of the dye bottles, and applies them
 * to the hair model. It moves no caps itself: tap() and closeAll() report what changed and the
 * caller turns the caps.
 */
#include "activities/hair_salon/ColourBottles.h"

#include "activities/hair_salon/HairModel.h"

ColourBottles::CapMoves ColourBottles::tap(int i) {
    if (i < 0 || i >= kCount) {
        return {};
    }
    // Read before closeAll() clears the flags. With bottle 2 open, tapping 2 reports it closed and
    // opens none; tapping 4 closes 2 and opens 4.
    const bool wasOpen = m_open[static_cast<std::size_t>(i)];
    m_mode = true;
    m_paint = hair_colours::kTable[static_cast<std::size_t>(i)];
    CapMoves moves = closeAll();
    if (!wasOpen) {
        m_open[static_cast<std::size_t>(i)] = true;
        moves.opened = i;
    }
    return moves;
}

ColourBottles::CapMoves ColourBottles::closeAll() {
    CapMoves moves;
    for (std::size_t k = 0; k < m_open.size(); ++k) {
        moves.closed[k] = m_open[k];
        m_open[k] = false;
    }
    return moves;
}

void ColourBottles::reset() {
    m_mode = false;
    m_open.fill(false);
}

bool ColourBottles::anyOpen() const {
    for (const bool open : m_open) {
        if (open) {
            return true;
        }
    }
    return false;
}

// tap() leaves at most one bottle open, so colour number and tint belong to the same bottle.
void ColourBottles::paint(HairModel& hair, const engine::Rect& brush) const {
    if (!m_mode || !m_paint) {
        return;
    }
    for (int i = 0; i < kCount; ++i) {
        if (!m_open[static_cast<std::size_t>(i)]) {
            continue;
        }
        for (int k = 0; k < HairModel::kCount; ++k) {
            if (hair.longBox(k).intersectsRect(brush)) {
                hair[k].color_no = i;
                hair[k].tint = *m_paint;
            }
        }
    }
}
