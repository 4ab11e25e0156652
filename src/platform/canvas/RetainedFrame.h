#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/PixelRect.h"
#include "platform/canvas/TileDamage.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine::canvas {

// How to bring a target from the last frame's picture to this frame's.
struct RedrawPlan {
    enum class Start {
        Repeat, // the target already holds this very frame: nothing to draw
        Tail,   // copyBack's rects of the kept picture put back, then [from, total) drawn
        Whole,  // the kept picture put back whole if copyKept, then [from, total) drawn
    };
    // Command `command` of the frame drawn again into the kept picture within mendRuns[run].
    struct MendStep {
        std::uint32_t command = 0;
        std::uint32_t run = 0;
    };

    Start start = Start::Whole;
    // The frame draws exactly what the last one drew, on the same target.
    bool unchanged = false;
    // First of all, the kept picture mended step by step, in order (each run as drawing
    // the whole view would draw it there).
    std::vector<MendStep> mend;
    std::vector<PixelRect> mendRuns;
    std::vector<PixelRect> copyBack;
    bool copyKept = false;
    std::size_t from = 0;
    // More than `from`: after commands [from, keep) the target is copied into the kept
    // picture (keptPixels()), which then holds the frame's first `keep` commands.
    std::size_t keep = 0;
    // Leading commands not drawn again on the target (taken from what it or the kept
    // picture held).
    std::size_t reused = 0;
};

// The start of frames kept from one frame to the next: the target's pixels after the
// longest run of leading commands the last frames shared. Given the last frame's list and
// this one's, it says what to draw (RedrawPlan); whoever draws follows the plan exactly.
// Which way wins is decided from the commands alone, and after losing frames in a row a
// way is tried again only now and then. Its bookkeeping costs about the commands' count
// plus the tiles they cover.
class RetainedFrame {
public:
    // Off, nothing is kept and every frame is drawn whole (the same pixels either way).
    void setRetained(bool on);
    bool retained() const { return m_retained; }
    // The target was drawn some other way: nothing kept holds.
    void forget() { m_valid = false; }

    // The plan for `now` after `last` on a `width` by `height` target whose view (the part
    // drawn, the rest being letter-box) is `view`. `sameTarget`: the last frame was drawn
    // into this very target, with this view, and it still holds it. `inMemory` says
    // whether a command can be drawn again into the kept picture. The plan is followed
    // before the next call.
    const RedrawPlan& plan(const DrawList& last, const DrawList& now, bool sameTarget,
                           const PixelRect& view, int width, int height,
                           const std::function<bool(const DrawCommand&)>& inMemory);

    // The kept picture: width by height pixels, rows one after the other. Valid while
    // keptCommands() > 0.
    std::vector<std::uint32_t>& keptPixels() { return m_pixels; }
    std::size_t keptCommands() const { return m_valid ? m_commands : 0; }

    // Frames in a row on which drawing only the tail, or mending the kept picture, did not
    // pay (at most kLosing); after kLosing it is tried again only every kProbeEvery frames.
    static constexpr int kLosing = 2;
    static constexpr int kProbeEvery = 8;

private:
    // Marks where command `i` of `list` draws.
    void markChanged(const DrawList& list, std::size_t i, const PixelRect& all);
    // The kept picture's commands, changed from `common` on, mended where they changed:
    // the steps into m_plan; false (no steps) when that is not the cheaper way.
    bool planMend(const DrawList& last, const DrawList& now, std::size_t common,
                  const PixelRect& view, const PixelRect& all,
                  const std::function<bool(const DrawCommand&)>& inMemory);
    // Where either frame drew after the kept commands, or the kept picture was mended:
    // into m_plan.copyBack; false when that covers too much.
    bool planTail(const DrawList& last, const DrawList& now, const PixelRect& view,
                  const PixelRect& all);

    bool m_retained = true;
    bool m_valid = false;
    std::size_t m_commands = 0;
    std::vector<std::uint32_t> m_pixels;
    int m_tailLosses = 0;
    int m_mendLosses = 0;
    int m_sinceProbe = 0;
    TileDamage m_damage;
    std::vector<PixelRect> m_bounds;
    RedrawPlan m_plan;
};

} // namespace engine::canvas
