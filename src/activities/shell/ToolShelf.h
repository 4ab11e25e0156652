#pragma once

#include "activities/shell/Tool.h"
#include "activities/shell/ToolDef.h"
#include "engine/core/Geometry.h"

#include <array>
#include <cstddef>
#include <span>

class Stage;
class ToolStrip;

// The tools of a strip activity: its table of rows (pictures on the strip pages, in the
// order they are made) and the Tool objects bound to rows (in the order a touch tests
// them). The shelf makes each page's pictures, finds the tool under a finger on the page
// in view, and keeps the one tool a touch holds.
//
// Capacity is fixed (kMaxRows rows, kMaxTools tools); the shelf never grows while a scene
// runs. Tools and the table belong to the activity and must outlive the shelf; the
// sprites belong to the strip's pages.
class ToolShelf {
public:
    static constexpr std::size_t kMaxRows = 48;
    static constexpr std::size_t kMaxTools = 32;
    static constexpr int kNone = -1;

    ToolShelf() = default;
    // `table`: the rows (at most kMaxRows are used); `dragZ`: the z-order a dragged tool
    // takes on its page.
    explicit ToolShelf(std::span<const ToolDef> table, int dragZ = 500);

    // Binds a tool to its row; tools are tested in the order they were added. A tool whose
    // row lies outside the table, or one past kMaxTools, is not added (returns false).
    bool add(Tool& tool);

    // Makes the pictures of page k's rows on the strip's page k, in table order, and
    // hands each bound tool its sprite.
    void buildPage(ToolStrip& strip, const Stage& stage, int k);
    // The picture of a row (null before its page is built, or outside the table).
    engine::Sprite* sprite(int row) const;
    const ToolDef* def(int row) const;
    // The bound tools, in the order a touch tests them.
    std::span<Tool* const> bound() const { return {m_tools.data(), m_toolCount}; }

    // The touch at p began on page k: every tool of that page whose grip holds p, in
    // order, is lifted until one says Taken; the last lifted is held. Null when none.
    Tool* pick(int k, const engine::Vec2& p);
    Tool* held() const { return m_held; }
    int heldRow() const { return m_held ? m_held->row() : kNone; }
    // The held tool follows the finger (nothing when none is held).
    void drag(const engine::Vec2& p);
    // The held tool is released and nothing is held any more.
    void release();

    int dragZ() const { return m_dragZ; }

private:
    std::span<const ToolDef> m_table;
    int m_dragZ = 500;
    std::array<engine::Sprite*, kMaxRows> m_sprites{};
    std::array<Tool*, kMaxTools> m_tools{};
    std::size_t m_toolCount = 0;
    Tool* m_held = nullptr;
};
