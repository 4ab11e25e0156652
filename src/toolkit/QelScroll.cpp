/*
 * Builds a row of buttons and turns the raw touches of the view into movements of that row. The
 * touch callbacks share the last in-band point, the last step and the mark that the touch began in
 * the band; begin sets them, moves update the first two, and end or cancel clears the step and the
 * mark. Dragging sets the row's position directly, while snaps, page moves and flings go through
 * runRowMove as tagged actions. The row exists only after build has succeeded, and create hands
 * out no view for which it failed.
 */
#include "toolkit/QelScroll.h"

#include "base/Layout.h"
#include "engine/core/Log.h"
#include "engine/nodes/MenuItem.h"
#include "engine/touch/Touch.h"
#include "toolkit/QelActions.h"
#include "toolkit/QelScrollingMenu.h"

#include <algorithm>

QelScroll* QelScroll::create(const std::vector<engine::MenuItem*>& buttons, int gap,
                             const engine::Vec2& base, int direction) {
    if (direction != 1) {
        engine::logWarning("QelScroll: direction %d is not a row; no scroll view made", direction);
        return nullptr;
    }
    auto* view = new QelScroll();
    view->autorelease();
    // A view that fails here is already autoreleased, so returning null needs no clean-up.
    if (!view->build(buttons, gap, base)) {
        engine::logWarning("QelScroll: no buttons; no scroll view made");
        return nullptr;
    }
    return view;
}

bool QelScroll::build(const std::vector<engine::MenuItem*>& buttons, int gap,
                      const engine::Vec2& base) {
    std::vector<engine::MenuItem*> row;
    for (engine::MenuItem* button : buttons) {
        if (!button) {
            continue;
        }
        // Overwritten for each button, so the last non-null one sets the item size for the whole
        // row.
        m_itemWidth = button->getContentSize().width * Layout::ratioX();
        m_itemHeight = button->getContentSize().height * Layout::ratioY();
        row.push_back(button);
    }
    if (row.empty()) {
        return false;
    }
    m_base = base;
    m_gap = gap;
    m_count = static_cast<int>(row.size());
    // Counts one gap per button: four buttons 100 wide with gap 20 give (400 + 80) / 2 = 240.
    m_halfWidth = (static_cast<float>(m_count) * m_itemWidth +
                   static_cast<float>(m_count) * static_cast<float>(m_gap)) /
                  2.f;

    m_row = QelScrollingMenu::createWithArray(row);
    m_row->alignItemsHorizontally(static_cast<float>(m_gap));
    m_row->setPosition(firstPageX(), m_base.y);
    addChild(m_row);

    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    // Swallowing here would keep touches from the row's buttons, whose holder comes later in
    // priority.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

float QelScroll::firstPageX() const {
    return m_halfWidth + m_base.x;
}

// With a window 1000 wide and half width 800 this is 200. Base x plays no part, unlike in
// firstPageX.
float QelScroll::lastPageX() const {
    return Layout::winSize().width - m_halfWidth;
}

void QelScroll::runRowMove(engine::Action* move) {
    // Two moves at once would fight over the row's position.
    m_row->stopActionByTag(kMoveTag);
    // The tag must be set, since stopActionByTag finds a running move only by it.
    move->setTag(kMoveTag);
    m_row->runAction(move);
}

void QelScroll::moveToNextPage() {
    runRowMove(QelEaseBounce::applyEaseBounce(
        QelMoveTo::applyMove(kPageMoveSeconds, lastPageX(), m_base.y)));
}

void QelScroll::moveToPreviousPage() {
    runRowMove(QelEaseBounce::applyEaseBounce(
        QelMoveTo::applyMove(kPageMoveSeconds, firstPageX(), m_base.y)));
}

// Hides the row alone; the view's own visibility and touch registration stay as they are.
void QelScroll::applyHidden(bool hidden) {
    m_row->setVisible(!hidden);
}

void QelScroll::touchOff(bool off) {
    m_touchOff = off;
    m_row->setEnabled(!off);
}

void QelScroll::offScrolling(bool off) {
    m_scrollingOff = off;
}

bool QelScroll::inBand(float y, float band) const {
    return y > m_base.y - band / 2.f && y < m_base.y + band / 2.f;
}

bool QelScroll::onTouchBegan(engine::Touch* touch) {
    const engine::Vec2 point = touch->getLocation();
    // Decided afresh for every touch: a mark left over from an earlier touch would let
    // one that begins elsewhere drag the row.
    m_inside = inBand(point.y, m_itemHeight);
    m_lastDelta = {};
    m_lastPoint = point;
    // Accepted even outside the band, so that the end of any such touch can still snap the row
    // back.
    return true;
}

void QelScroll::onTouchMoved(engine::Touch* touch) {
    if (m_touchOff || !m_inside || m_scrollingOff) {
        return;
    }
    const engine::Vec2 point = touch->getLocation();
    // Last point minus new point, so a positive x means the finger went left, towards the next
    // page.
    m_lastDelta = m_lastPoint - point;
    if (inBand(point.y, m_itemHeight)) {
        // The finger holds the row now; a page move still running would pull it away.
        m_row->stopActionByTag(kMoveTag);
        m_row->setPositionX(m_row->getPositionX() + point.x - m_lastPoint.x);
        // Advances only inside the band, so a finger that leaves and returns moves the row by the
        // whole distance between.
        m_lastPoint = point;
    }
}

bool QelScroll::snapToPages() {
    const float x = m_row->getPositionX();
    if (x > m_halfWidth) {
        moveToPreviousPage();
        return true;
    }
    if (x < Layout::winSize().width - m_halfWidth) {
        moveToNextPage();
        return true;
    }
    return false;
}

void QelScroll::fling(float step) {
    // A row narrower than the window has its first page left of its last, and std::clamp needs its
    // bounds in order.
    const float lo = std::min(firstPageX(), lastPageX());
    const float hi = std::max(firstPageX(), lastPageX());
    // Never beyond the pages: a fling past an end would leave the row off its pages
    // until the next touch.
    const float x = std::clamp(m_row->getPositionX() - kFlingSteps * step, lo, hi);
    // The clamp bounds the target only; back easing can carry the row briefly past it.
    runRowMove(QelEaseBackOut::applyEaseBackOut(
        QelMoveTo::applyMove(kFlingSeconds, x, m_row->getPositionY())));
}

void QelScroll::onTouchEnded(engine::Touch* touch) {
    // Snapping comes first and rules out a swipe, so two moves never start from one release.
    if (!m_scrollingOff && !snapToPages() && inBand(touch->getLocation().y, 2.f * m_itemHeight)) {
        const float d = m_lastDelta.x;
        const float pageStep = Layout::x(kPageStep);
        // With a page step of 150, a step of 40 flings the row 120 points left and a step of 150
        // turns the page; exactly 10 does nothing.
        if (d > kSwipeStep) {
            if (d < pageStep) {
                fling(d);
            } else {
                moveToNextPage();
            }
        } else if (d < -kSwipeStep) {
            if (d > -pageStep) {
                fling(d);
            } else {
                moveToPreviousPage();
            }
        }
    }
    forgetTouch();
}

void QelScroll::onTouchCancelled(engine::Touch* touch) {
    (void)touch;
    // No swipe to finish, but a row dragged beyond its pages still goes back to them.
    if (!m_scrollingOff) {
        snapToPages();
    }
    forgetTouch();
}

void QelScroll::forgetTouch() {
    m_lastDelta = {};
    m_inside = false;
}
