/*
 * Keeps a fixed table of families and passes building, closing and touch locking on to the strips
 * bound in it. A build reads the strip, the row and the handler from the family's slot, so bind()
 * and setHandler() come before build() or open(). Slots without a strip are skipped.
 */
#include "activities/shell/ItemStrips.h"

#include "activities/shell/ActivityScene.h"
#include "engine/core/Log.h"

#include <utility>

void ItemStrips::bind(std::size_t i, ItemStrip& strip, const ItemStripDef& def) {
    if (i >= kMaxFamilies) {
        engine::logWarning("item family %zu not bound: at most %zu", i, kMaxFamilies);
        return;
    }
    m_families[i].strip = &strip;
    m_families[i].def = &def;
}

void ItemStrips::setHandler(std::size_t i, ItemStrip::Handler handler) {
    if (i < kMaxFamilies) {
        m_families[i].handler = std::move(handler);
    }
}

SlidingLayer* ItemStrips::build(std::size_t i) {
    if (i >= kMaxFamilies || !m_families[i].strip) {
        return nullptr;
    }
    Family& f = m_families[i];
    return f.strip->build(&m_scene, m_scene.stage(), *f.def, f.handler);
}

void ItemStrips::closeAll() {
    for (Family& f : m_families) {
        if (f.strip) {
            f.strip->close();
        }
    }
}

SlidingLayer* ItemStrips::open(std::size_t i) {
    // Closing comes first whatever i is, so opening an unbound family still closes the others and
    // returns null.
    closeAll();
    SlidingLayer* layer = build(i);
    if (layer) {
        m_families[i].strip->open();
    }
    return layer;
}

void ItemStrips::setTouchable(bool touchable) {
    for (Family& f : m_families) {
        if (f.strip) {
            // A closed strip stays untouchable when the scene's lock lifts.
            f.strip->setTouchable(touchable && f.strip->isOpen());
        }
    }
}
