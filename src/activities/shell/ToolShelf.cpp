/*
 * Binds tools to table rows, makes the row pictures page by page, and passes one touch on to one
 * held tool. Tools have to be added before buildPage() runs, because it hands sprites only to
 * tools already bound, and pick() skips a tool without one. From a pick on, drag() goes to the
 * held tool until release() clears it.
 */
#include "activities/shell/ToolShelf.h"

#include "activities/shell/Boxes.h"
#include "activities/shell/Stage.h"
#include "activities/shell/ToolStrip.h"
#include "engine/core/Log.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/QelImage.h"

#include <algorithm>

// Rows past kMaxRows are cut off because m_sprites has one slot per row: a table of 50 rows keeps
// rows 0 to 47.
ToolShelf::ToolShelf(std::span<const ToolDef> table, int dragZ)
    : m_table(table.first(std::min(table.size(), kMaxRows))), m_dragZ(dragZ) {}

bool ToolShelf::add(Tool& tool) {
    // The sign is tested before the cast, since -1 as a size_t would be a huge index.
    if (tool.row() < 0 || static_cast<std::size_t>(tool.row()) >= m_table.size() ||
        m_toolCount == kMaxTools) {
        engine::logWarning("tool of row %d not added to the shelf", tool.row());
        return false;
    }
    tool.m_def = &m_table[static_cast<std::size_t>(tool.row())];
    m_tools[m_toolCount++] = &tool;
    return true;
}

void ToolShelf::buildPage(ToolStrip& strip, const Stage& stage, int k) {
    engine::Node* page = strip.page(k);
    if (!page) {
        return;
    }
    for (std::size_t i = 0; i < m_table.size(); ++i) {
        const ToolDef& row = m_table[i];
        if (row.page != k) {
            continue;
        }
        engine::Sprite* sprite = stage.sprite(page, row.stripImage, row.home, row.z, row.scale);
        if (row.anchor.x != 0.5f || row.anchor.y != 0.5f) {
            QelImage::applyAnchorPoint(sprite, row.anchor.x, row.anchor.y);
        }
        m_sprites[i] = sprite;
        // The search goes on after a match, so several tools bound to one row share its sprite.
        for (std::size_t t = 0; t < m_toolCount; ++t) {
            if (static_cast<std::size_t>(m_tools[t]->row()) == i) {
                m_tools[t]->m_sprite = sprite;
                m_tools[t]->m_stage = &stage;
                m_tools[t]->m_dragZ = m_dragZ;
            }
        }
    }
}

engine::Sprite* ToolShelf::sprite(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < m_table.size()
               ? m_sprites[static_cast<std::size_t>(row)]
               : nullptr;
}

const ToolDef* ToolShelf::def(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < m_table.size()
               ? &m_table[static_cast<std::size_t>(row)]
               : nullptr;
}

Tool* ToolShelf::pick(int k, const engine::Vec2& p) {
    for (std::size_t t = 0; t < m_toolCount; ++t) {
        Tool* tool = m_tools[t];
        const engine::Node* grip = tool->grip();
        if (tool->def().page != k || !tool->sprite() || !grip || !Boxes::holds(grip, p)) {
            continue;
        }
        // Set before lift() runs and overwritten by a later match: if two grips overlap and the
        // first does not answer Taken, both are lifted but only the second is dragged and
        // released.
        m_held = tool;
        if (tool->lift(p) == Tool::Lift::Taken) {
            break;
        }
    }
    return m_held;
}

void ToolShelf::drag(const engine::Vec2& p) {
    if (m_held) {
        m_held->drag(p);
    }
}

void ToolShelf::release() {
    Tool* tool = m_held;
    // Cleared first, so held() is already null while the tool's own release() runs.
    m_held = nullptr;
    if (tool) {
        tool->release();
    }
}
