#pragma once

#include "activities/shell/ToolStripOptions.h"
#include "engine/core/Geometry.h"

#include <utility>

namespace engine {
class LayerColor;
class Node;
class Touch;
} // namespace engine

// The paged tool strip along the bottom edge: a transparent container of N pages, each
// 768 by 300 design points, that slides in from the left and is paged by a horizontal
// swipe. The scene owns the nodes (the container is its child); the strip keeps
// non-owning pointers and the per-touch paging state.
//
// Touch modes: 10 = the touch began inside the strip and may page it; 1 = it may not (a
// tool was picked up, or the touch already swiped). The activity sets mode 1 when it
// picks up a tool (setTouchMode(kModeTool)). The options say which pages a swipe
// reaches, whether the strip follows the finger on the others, and which hooks run.
class ToolStrip {
public:
    static constexpr int kModePaging = 10;
    static constexpr int kModeTool = 1;
    static constexpr float kPageWidth = 768.f;      // design points
    static constexpr float kPageHeight = 300.f;     // design points
    static constexpr float kSwipeThreshold = 250.f; // design points, times W / 768
    static constexpr float kSnapSeconds = 0.2f;
    static constexpr float kSlideInDelay = 3.0f;
    static constexpr float kSlideInSeconds = 0.8f;

    // `pages` 1..kMaxPages (clamped); swipePages is kept within 1..pages.
    explicit ToolStrip(int pages, ToolStripOptions options = {});

    // Builds the container and its pages on `parent` at z-order `z`, entirely left of the
    // screen; sx, sy are the window ratios W / 768 and H / 1024. Until then every touch
    // step does nothing.
    void build(engine::Node* parent, int z, float sx, float sy);
    // Runs the slide-in move (0.8 s to x = 0).
    void slideIn();

    // The paging steps, each with the touch the scene took from its set.
    // Began: stores the point; inside the container it arms paging (mode 10) and returns
    // true, so the activity may go on to test the tools of the current page.
    bool touchBegan(engine::Touch* touch);
    // Moved: the strip follows a counted horizontal drag; returns its direction (after the
    // move hook has run).
    StripDrag touchMoved(engine::Touch* touch);
    // Ended: snaps to a page after a swipe and runs the hook when it was long enough.
    void touchEnded(engine::Touch* touch);
    // Cancelled: the strip goes back to the current page (0.2 s) without paging, and the
    // touch state is cleared as if no touch had begun.
    void touchCancelled();

    void setPageHook(ToolStripOptions::PageHook hook) { m_options.onPageChange = std::move(hook); }
    void setMoveHook(ToolStripOptions::MoveHook hook) { m_options.onMove = std::move(hook); }
    const ToolStripOptions& options() const { return m_options; }

    // For an activity that shows a page itself: the strip's running move stops and the
    // container goes to x (window points) at once; the current page is not changed.
    void placeAt(float x);
    // A 0.2 s move to page k (1..pages), which becomes the current page.
    void moveToPage(int k);
    // The container's x while page k (1..pages) is in view.
    float pageX(int k) const;

    // --- state ------------------------------------------------------------------------
    engine::LayerColor* container() const { return m_container; }
    // Page k (1-based), null outside 1..pages().
    engine::LayerColor* page(int k) const;
    int pages() const { return m_pages; }
    int currentPage() const { return m_currentPage; }
    // Moves the bookkeeping to page k (1..pages) without moving the container; for an
    // activity that moves the strip itself.
    void setCurrentPage(int k);
    // The last page a swipe reaches.
    int lastSwipePage() const { return m_options.swipePages; }
    int touchMode() const { return m_touchMode; }
    void setTouchMode(int mode) { m_touchMode = mode; }
    int stripWidth() const { return m_stripWidth; }
    int pageWidth() const { return m_pageWidth; }
    float dragDistance() const { return m_dragDistance; }
    const engine::Vec2& touchPoint() const { return m_touchPoint; }
    const engine::Vec2& previousTouchPoint() const { return m_previousPoint; }
    int startX() const { return m_startX; }
    // The container's x when the touch began.
    int startStripX() const { return m_startStripX; }
    bool swipingLeft() const { return m_swipeLeft; }
    bool swipingRight() const { return m_swipeRight; }

    static constexpr int kMaxPages = 8;

private:
    engine::Vec2 locate(engine::Touch* touch, bool previous = false) const;
    void snapTo(float x);
    // Forgets the touch: mode 1, no start point, no locks, no swipe; a strip that was
    // following the finger snaps back to the current page.
    void abandonTouch();
    void runHook(StripDrag direction, int from, int to);

    int m_pages;
    float m_sx = 1.f;
    float m_sy = 1.f;
    ToolStripOptions m_options;

    engine::LayerColor* m_container = nullptr;
    engine::LayerColor* m_page[kMaxPages] = {};

    int m_stripWidth;
    int m_pageWidth = 768;
    int m_currentPage = 1;

    engine::Vec2 m_touchPoint;
    engine::Vec2 m_previousPoint;
    int m_startX = 0;
    int m_startStripX = 0;
    int m_touchMode = kModeTool;
    int m_rightLock = 0;
    int m_leftLock = 0;
    float m_dragDistance = 0.f;
    bool m_swipeLeft = false;
    bool m_swipeRight = false;
};
