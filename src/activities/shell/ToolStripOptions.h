#pragma once

#include <array>
#include <functional>

// Which way a counted strip drag went.
enum class StripDrag { None, Left, Right };

// What a finished swipe did to the strip: handed to the page-change hook. `to == from`
// when a long swipe hit an end of the swipe pages (leftward on the last of them,
// rightward on page 1 where the options ask for it) and the strip stayed where it was.
struct StripPageChange {
    StripDrag direction = StripDrag::None; // Left: towards the next page
    int from = 1;
    int to = 1;
};

// A counted move of a touch that pages the strip: its direction and the page in view.
struct StripMove {
    StripDrag direction = StripDrag::None;
    int page = 1;
};

// One step of what a finger lifted or cancelled does, in the order an activity gives.
enum class FinishStep {
    None,         // nothing (fills the rest of the order)
    StopSounds,   // every effect stops
    ShowSettings, // the settings come back (ActivityScene::setting_btn_show)
    EndStrip,     // the strip ends or cancels its touch (and may change page)
    Finished,     // the activity's own hook, ToolStripScene::touchFinished
    Release,      // the held tool is let go
};
using FinishOrder = std::array<FinishStep, 5>;

// The rules an activity chooses for its tool strip; the page count is its row's.
struct ToolStripOptions {
    using PageHook = std::function<void(const StripPageChange&)>;
    using MoveHook = std::function<void(const StripMove&)>;

    // Swiping reaches pages 1 to swipePages (0: every page). The pages after them open
    // only when the activity shows them (ToolStrip::placeAt, setCurrentPage); there a
    // swipe never turns the page: a long leftward one only logs "layer===%d", a long
    // rightward one does nothing and a shorter one snaps back to the page.
    int swipePages = 0;
    // On a page after the swipe pages, the strip follows a counted drag (and snaps back
    // to the page when the touch ends) or stays put.
    bool followOnShownPages = true;
    // A long rightward swipe on page 1 runs the page-change hook (the strip stays on 1).
    bool hookOnFirstPage = false;
    // A touch that begins logs "x=%.f  y=%.f" with its point.
    bool logTouchBegan = false;

    // What a lifted or cancelled finger does, in order; the activity's touchFinishing
    // hook runs before all of it.
    FinishOrder finishOrder{FinishStep::EndStrip, FinishStep::Release};

    // Run after a swipe moved the strip to another page (or hit an end, see above).
    PageHook onPageChange{};
    // Run after every counted move, once the strip has followed the finger.
    MoveHook onMove{};
};
