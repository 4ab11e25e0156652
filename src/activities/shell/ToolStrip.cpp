/*
 * Turns a touch into page turns of one wide container. touchBegan() arms paging and records the
 * start, touchMoved() drags the container and sets a swipe flag, and touchEnded() uses that flag
 * and the last drag distance to choose the page to snap to. A touch that set no flag ends without
 * moving the strip. Resting positions are zero or negative, since page k comes into view when the
 * container lies k - 1 page widths to the left. build() has to run first, because the touch steps
 * do nothing without a container.
 */
#include "activities/shell/ToolStrip.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/touch/Touch.h"
#include "toolkit/QelActions.h"
#include "toolkit/QelLayer.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Whole points for the strip's bookkeeping and logs. A finger dragged far off the window
// takes the strip with it, past what an int holds: clamped, never converted out of range.
int wholePoints(float v) {
    // NaN would pass through std::clamp unchanged, and converting it to int is undefined.
    if (std::isnan(v)) {
        return 0;
    }
    // Compared as double because float would round INT_MAX up to 2147483648, which a 32-bit int
    // cannot hold.
    return static_cast<int>(std::clamp(static_cast<double>(v), double(INT_MIN), double(INT_MAX)));
}

} // namespace

// Members are initialised in the order they are declared, so m_pages is already clamped when
// m_stripWidth is worked out from it: 3 pages give 2304.
ToolStrip::ToolStrip(int pages, ToolStripOptions options)
    : m_pages(std::clamp(pages, 1, kMaxPages)), m_options(std::move(options)),
      m_stripWidth(m_pages * 768) {
    // Zero or less selects every page: on a strip of 3 pages, 0 becomes 3, 2 stays 2 and 5 becomes
    // 3.
    m_options.swipePages =
        m_options.swipePages <= 0 ? m_pages : std::min(m_options.swipePages, m_pages);
}

void ToolStrip::build(engine::Node* parent, int z, float sx, float sy) {
    m_sx = sx;
    m_sy = sy;
    m_container = QelLayer::layerAdd(parent, 0, 0, 0, 0, m_stripWidth * sx, kPageHeight * sy);
    for (int k = 1; k <= m_pages; ++k) {
        engine::LayerColor* page =
            QelLayer::layerAdd(m_container, 0, 0, 0, 0, m_pageWidth * sx, kPageHeight * sy);
        // Pages lie side by side in the container's own coordinates: at sx 2, page 3 starts at 2 *
        // 768 * 2 = 3072.
        QelLayer::applyPosition(page, (k - 1) * m_pageWidth * sx, 0);
        m_page[k - 1] = page;
    }
    parent->reorderChild(m_container, z);
    QelLayer::applyPosition(m_container, -m_stripWidth * sx, 0);
}

void ToolStrip::slideIn() {
    if (m_container) {
        QelLayer::applyAction(m_container, QelMoveTo::applyMove(kSlideInSeconds, 0, 0));
    }
}

engine::LayerColor* ToolStrip::page(int k) const {
    return k >= 1 && k <= m_pages ? m_page[k - 1] : nullptr;
}

void ToolStrip::setCurrentPage(int k) {
    m_currentPage = std::clamp(k, 1, m_pages);
}

// A page outside the strip is clamped to the nearest end. At sx 0.5, page 3 gives -768 * 0.5 * 2 =
// -768.
float ToolStrip::pageX(int k) const {
    return -static_cast<float>(m_pageWidth) * m_sx *
           static_cast<float>(std::clamp(k, 1, m_pages) - 1);
}

void ToolStrip::placeAt(float x) {
    if (m_container) {
        // A slide or snap still running would overwrite the new position on the next frame, so it
        // is stopped first.
        m_container->stopAllActions();
        m_container->setPosition(x, 0);
    }
}

void ToolStrip::moveToPage(int k) {
    if (m_container) {
        setCurrentPage(k);
        // Uses m_currentPage rather than k, because setCurrentPage() has clamped it.
        snapTo(pageX(m_currentPage));
    }
}

engine::Vec2 ToolStrip::locate(engine::Touch* touch, bool previous) const {
    const engine::Director& director = engine::Engine::current().director();
    return director.convertToGL(previous ? touch->getPreviousLocationInView()
                                         : touch->getLocationInView());
}

bool ToolStrip::touchBegan(engine::Touch* touch) {
    if (!touch || !m_container) {
        return false;
    }
    m_touchPoint = locate(touch);
    if (m_options.logTouchBegan) {
        engine::log("x=%.f  y=%.f", static_cast<double>(m_touchPoint.x),
                    static_cast<double>(m_touchPoint.y));
    }
    if (!m_container->boundingBox().containsPoint(m_touchPoint)) {
        // Whatever an earlier touch left (a tap leaves mode 10 and its start x) must not let
        // this one page the strip.
        abandonTouch();
        return false;
    }
    // Both direction locks are opened as well, so the new touch can choose its own direction.
    m_touchMode = kModePaging;
    m_rightLock = 0;
    m_leftLock = 0;
    m_startX = wholePoints(m_touchPoint.x);
    engine::log("parenttouch= %d", m_startX);
    m_startStripX = wholePoints(m_container->getPositionX());
    return true;
}

StripDrag ToolStrip::touchMoved(engine::Touch* touch) {
    if (!touch || !m_container) {
        return StripDrag::None;
    }
    m_touchPoint = locate(touch);
    m_previousPoint = locate(touch, true);
    const float x = m_touchPoint.x;
    const float start = static_cast<float>(m_startX);
    // Only a horizontal drag over the strip's own height pages it.
    if (x == start || m_touchPoint.y > kPageHeight * m_sy || m_touchMode != kModePaging) {
        return StripDrag::None;
    }

    // The strip follows the finger from where the current page lies.
    const auto follow = [&] {
        // At sx 1 on page 2, a drag from 500 to 400 gives 400 - 500 - 768 = -868, which is 100
        // left of the page's resting place at -768.
        const float stripX =
            m_currentPage == 1 ? x - start : m_sx * (x - start - m_pageWidth * (m_currentPage - 1));
        m_container->setPosition(stripX, 0);
    };
    // A page only the activity shows may keep still under the finger.
    const bool follows = m_currentPage <= m_options.swipePages || m_options.followOnShownPages;
    // Called last in each branch, so the hook finds the strip already moved and the swipe flag and
    // lock already set.
    const auto counted = [&](StripDrag direction) {
        if (m_options.onMove) {
            m_options.onMove(StripMove{direction, m_currentPage});
        }
        return direction;
    };
    // The first direction a touch drags in wins for the whole touch.
    if (start > x && m_rightLock == 0) {
        // Positive for a leftward drag and negative for a rightward one; touchEnded() relies on
        // that sign when it tests the threshold.
        m_dragDistance = start - x;
        engine::log("X var= %f", static_cast<double>(m_dragDistance));
        if (follows) {
            follow();
        }
        m_swipeLeft = true;
        // From now on, a move to the right of the start matches neither branch: it returns None,
        // and the strip and the drag distance keep their last counted values.
        m_leftLock = 1;
        return counted(StripDrag::Left);
    }
    if (start < x && m_leftLock == 0) {
        m_dragDistance = start - x;
        engine::log("X var= %f", static_cast<double>(m_dragDistance));
        if (follows) {
            follow();
        }
        m_swipeRight = true;
        m_rightLock = 1;
        return counted(StripDrag::Right);
    }
    return StripDrag::None;
}

void ToolStrip::snapTo(float x) {
    QelLayer::applyAction(m_container, QelMoveTo::applyMove(kSnapSeconds, x, 0));
}

void ToolStrip::abandonTouch() {
    // Has to come before the flags are cleared below, since they are what tells that a drag was
    // counted.
    if (m_swipeLeft || m_swipeRight) {
        snapTo(pageX(m_currentPage));
    }
    m_touchMode = kModeTool;
    m_startX = 0;
    m_startStripX = 0;
    m_rightLock = 0;
    m_leftLock = 0;
    m_dragDistance = 0.f;
    m_swipeLeft = false;
    m_swipeRight = false;
}

void ToolStrip::touchCancelled() {
    if (m_container) {
        abandonTouch();
    }
}

void ToolStrip::runHook(StripDrag direction, int from, int to) {
    // Calling an empty std::function throws, so a hook that was not set is skipped.
    if (m_options.onPageChange) {
        m_options.onPageChange(StripPageChange{direction, from, to});
    }
}

// The swipe flags decide here, not the touch mode, so a counted drag is still settled if the mode
// was switched to kModeTool before the finger lifted.
void ToolStrip::touchEnded(engine::Touch* touch) {
    if (!touch || !m_container) {
        return;
    }
    m_touchPoint = locate(touch);
    // At sx 2 the threshold is 500 window points: a leftward drag of 480 falls back to its page,
    // one of 500 turns it.
    const float threshold = kSwipeThreshold * m_sx;
    const float pageStep = m_pageWidth * m_sx;
    // Kept from before the turn, so the hook can be told which page was left.
    const int p = m_currentPage;

    const int last = m_options.swipePages;
    if (m_swipeLeft) {
        if (p < last) {
            if (m_dragDistance >= threshold) {
                snapTo(-pageStep * p);
                // Updated before the hook runs, so currentPage() already gives the new page there,
                // although the snap has only just started.
                m_currentPage = p + 1;
                engine::log("layer===%d", m_currentPage);
                runHook(StripDrag::Left, p, m_currentPage);
            } else {
                snapTo(-pageStep * (p - 1));
            }
        } else if (p == last) {
            snapTo(-pageStep * (p - 1));
            if (m_dragDistance >= threshold) {
                runHook(StripDrag::Left, p, p);
            }
        } else {
            // A page past the swipe pages: no page to turn to.
            if (m_dragDistance >= threshold) {
                engine::log("layer===%d", p);
            }
            // Without this option the drag never moved the strip on such a page, so there is
            // nothing to bring back.
            if (m_options.followOnShownPages) {
                snapTo(-pageStep * (p - 1));
            }
        }
        m_swipeLeft = false;
        engine::log("count AFTER=%d", 0);
        // Later moves cannot page the strip until touchBegan() arms it again.
        m_touchMode = kModeTool;
    }

    if (m_swipeRight) {
        engine::log("parenttouchoffback=%d", wholePoints(m_container->getPositionX()));
        engine::log("parentLayerTouchXposback=%d", m_startX);
        engine::log("locationxback=%f", static_cast<double>(m_touchPoint.x));
        engine::log("parentLayerwidthback=%d", m_stripWidth);
        if (p > last) {
            // Left only the way the activity chose: a long swipe does nothing (unless the
            // strip followed the finger away from the page).
            if (m_dragDistance > -threshold || m_options.followOnShownPages) {
                snapTo(-pageStep * (p - 1));
            }
        } else if (p == 1) {
            snapTo(0);
            if (m_options.hookOnFirstPage && m_dragDistance <= -threshold) {
                runHook(StripDrag::Right, 1, 1);
            }
        } else if (m_dragDistance <= -threshold) {
            // Page p - 1 rests p - 2 page widths to the left: turning back from page 3 at sx 1
            // snaps to -768.
            snapTo(-pageStep * (p - 2));
            m_currentPage = p - 1;
            engine::log("%d", m_currentPage);
            runHook(StripDrag::Right, p, m_currentPage);
        } else {
            snapTo(-pageStep * (p - 1));
        }
        m_swipeRight = false;
        m_touchMode = kModeTool;
    }
}
