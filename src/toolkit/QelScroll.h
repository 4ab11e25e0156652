#pragma once

#include "engine/core/Geometry.h"
#include "engine/nodes/Layer.h"

#include <string>
#include <vector>

namespace engine {
class Action;
class MenuItem;
class Touch;
} // namespace engine

class QelScrollingMenu;

// A horizontal paged scroll view: a row of buttons in a QelScrollingMenu that the finger
// drags, that flings on a quick swipe and that snaps back to its first or last page at
// the ends. Window points throughout; W is the window width.
//
// The row's first-page position is x = half width + base x, its last-page position
// x = W - half width (its right end on the window's right edge); its y is the base y.
// The view takes every touch at priority -150 (ahead of the row's own holder) without
// swallowing. Only a touch that begins within the row's band (base y ± half an item
// height) drags the row, and only while the finger stays in that band. At the end of a
// touch: a row dragged beyond either page snaps to it; otherwise, when the finger ends
// within base y ± one item height, a last move step of more than 10 points flings the
// row three steps further in 0.2 s (never beyond its pages), and a step of 75 × W / 768
// or more moves it to the next or previous page. Page moves take 0.1 s; a move or fling
// stops the one still running, and a drag stops it too.
class QelScroll : public engine::Layer {
public:
    static constexpr int kTouchPriority = -150;
    static constexpr float kPageMoveSeconds = 0.1f;
    static constexpr float kFlingSeconds = 0.2f;
    // A fling goes this many last steps further.
    static constexpr float kFlingSteps = 3.f;
    // Last move steps up to this many points are no swipe.
    static constexpr float kSwipeStep = 10.f;
    // Design points of a last step that turns a fling into a page move.
    static constexpr float kPageStep = 75.f;
    // Tag of the row's page move or fling.
    static constexpr int kMoveTag = 0x5C01;

    // The view of the buttons, in order, with `gap` window points between them, its row
    // centred on the base point's y (direction 1, the only one: a row). Released at the
    // end of the frame unless added to a parent. Null, with a warning, when there are no
    // buttons or another direction is asked for.
    static QelScroll* create(const std::vector<engine::MenuItem*>& buttons, int gap,
                             const engine::Vec2& base, int direction = 1);

    void moveToNextPage();
    void moveToPreviousPage();
    void applyHidden(bool hidden);
    // Switches the row's buttons off (true) or on (false); while off, drags do nothing.
    void touchOff(bool off);
    // While on, drags and releases do nothing.
    void offScrolling(bool off);
    int fetchCount() const { return m_count; }

    QelScrollingMenu* row() const { return m_row; }
    float halfWidth() const { return m_halfWidth; }
    float itemWidth() const { return m_itemWidth; }
    float itemHeight() const { return m_itemHeight; }
    const engine::Vec2& basePoint() const { return m_base; }
    float firstPageX() const;
    float lastPageX() const;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    std::string className() const override { return "QelScroll"; }

private:
    QelScroll() = default;
    bool build(const std::vector<engine::MenuItem*>& buttons, int gap, const engine::Vec2& base);
    // Within base y ± half `band` (strictly).
    bool inBand(float y, float band) const;
    // Runs the row's page move or fling, stopping the one still running.
    void runRowMove(engine::Action* move);
    // A row dragged beyond its first or last page goes back to it; true when it did.
    bool snapToPages();
    void fling(float step);
    void forgetTouch();

    QelScrollingMenu* m_row = nullptr;
    engine::Vec2 m_base;
    float m_itemWidth = 0.f;
    float m_itemHeight = 0.f;
    int m_gap = 0;
    int m_count = 0;
    float m_halfWidth = 0.f;
    engine::Vec2 m_lastPoint;
    engine::Vec2 m_lastDelta;
    bool m_inside = false;
    bool m_touchOff = false;
    bool m_scrollingOff = false;
};
