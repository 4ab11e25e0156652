#include "platform/canvas/RetainedFrame.h"

#include "platform/canvas/CommandBounds.h"

#include <algorithm>

namespace engine::canvas {

void RetainedFrame::setRetained(bool on) {
    m_retained = on;
    m_valid = false;
    m_pixels = {};
}

const RedrawPlan& RetainedFrame::plan(const DrawList& last, const DrawList& now, bool sameTarget,
                                      const PixelRect& view, int width, int height,
                                      const std::function<bool(const DrawCommand&)>& inMemory) {
    RedrawPlan& plan = m_plan;
    plan.start = RedrawPlan::Start::Whole;
    plan.mend.clear();
    plan.mendRuns.clear();
    plan.copyBack.clear();
    plan.copyKept = false;
    plan.from = plan.keep = plan.reused = 0;

    const std::size_t total = now.size();
    const std::size_t common = sameTarget ? now.commonPrefix(last) : 0;
    plan.unchanged = sameTarget && common == total && last.size() == total;
    if (m_retained && plan.unchanged) {
        plan.start = RedrawPlan::Start::Repeat;
        plan.reused = total;
        return plan;
    }
    if (!m_retained || !sameTarget) {
        m_valid = false;
    }
    const PixelRect all{0, 0, width, height};
    // Where keeping lost the last frames in a row, it is not tried again (the damage
    // marked, the kept picture copied) but every kProbeEvery frames: the frames after a
    // busy one are likely as busy.
    m_sinceProbe = m_sinceProbe >= kProbeEvery ? 0 : m_sinceProbe + 1;
    const bool probe = m_sinceProbe == 0;
    // Something the kept picture holds changed: mended where it changed, if that is
    // cheaper than drawing it all again.
    const std::size_t keptBefore = m_retained && sameTarget && m_valid ? m_commands : 0;
    if (m_valid && m_commands > common) {
        const bool mended =
            (m_mendLosses < kLosing || probe) && planMend(last, now, common, view, all, inMemory);
        m_mendLosses = mended ? 0 : std::min(m_mendLosses + 1, kLosing);
        m_valid = mended;
    } else if (m_valid) {
        m_mendLosses = 0;
    }
    // The target holds the last frame: only where either frame drew after the kept
    // commands (or the kept picture was mended) is it copied back and drawn again.
    if (m_valid && sameTarget && common <= m_commands && (m_tailLosses < kLosing || probe)) {
        if (planTail(last, now, view, all)) {
            m_tailLosses = 0;
            plan.start = RedrawPlan::Start::Tail;
            plan.from = plan.reused = m_commands;
            plan.keep = 0;
            return plan;
        }
        plan.copyBack.clear();
        m_tailLosses = std::min(m_tailLosses + 1, kLosing);
    }
    if (m_valid) {
        plan.copyKept = true;
        plan.from = m_commands;
    }
    plan.reused = plan.from;
    // What this frame shares with the last one is kept for the next, unless it is only the
    // clear (copying it back costs what clearing does). A kept picture given up because
    // what it held changed too much is kept again as far as it went: the back of a frame
    // that changes now and then (a breathing girl) is still the back next frame, and
    // keeping only what was common would copy the whole frame twice.
    const std::size_t keep = std::max(common, std::min(keptBefore, total));
    // Nor is it kept again, a copy of the whole view, while mending it keeps losing.
    const bool worthKeeping =
        (keep > 1 || (keep == 1 && now.commands()[0].kind != DrawCommand::Kind::Clear)) &&
        (m_mendLosses < kLosing || probe);
    if (m_retained && keep > plan.from && worthKeeping) {
        plan.keep = keep;
        m_pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        m_commands = keep;
        m_valid = true;
        // Kept again on a probe: the next frame may try mending it once.
        m_mendLosses = std::min(m_mendLosses, kLosing - 1);
    }
    return plan;
}

void RetainedFrame::markChanged(const DrawList& list, std::size_t i, const PixelRect& all) {
    const DrawCommand& c = list.commands()[i];
    if (c.kind != DrawCommand::Kind::Triangles) {
        m_damage.mark(boundsOf(list, c, all));
        return;
    }
    // Triangle by triangle: a few particles moving across the view mark only their
    // own places.
    const DrawVertex* v = list.vertices(c);
    const int* idx = list.indices(c);
    for (std::uint32_t k = 0; k + 2 < c.indexCount; k += 3) {
        const TriangleBox b = triangleBox(v, c.count, idx, k);
        if (!b.empty()) {
            m_damage.mark(pixelBox(b.x0, b.y0, b.x1, b.y1));
        }
    }
}

bool RetainedFrame::planTail(const DrawList& last, const DrawList& now, const PixelRect& view,
                             const PixelRect& all) {
    const std::size_t from = m_commands;
    const std::size_t total = now.size();
    if (last.size() < from) {
        return false;
    }
    m_damage.reset(view);
    if (m_damage.tiles() == 0) {
        return false;
    }
    // Copying back most of the view costs about what copying all of it does.
    const std::size_t limit = m_damage.tiles() * 3 / 4;
    for (const PixelRect& r : m_plan.mendRuns) {
        m_damage.mark(r);
    }
    for (std::size_t i = from; i < last.size() && m_damage.marked() <= limit; ++i) {
        markChanged(last, i, all);
    }
    for (std::size_t i = from; i < total && m_damage.marked() <= limit; ++i) {
        markChanged(now, i, all);
    }
    if (m_damage.marked() > limit) {
        return false;
    }
    m_damage.collectRuns();
    // Everything this frame draws after the kept commands lies within these rects, which
    // then hold the kept picture: drawn whole, as a whole frame draws it.
    m_plan.copyBack = m_damage.runs();
    return true;
}

bool RetainedFrame::planMend(const DrawList& last, const DrawList& now, std::size_t common,
                             const PixelRect& view, const PixelRect& all,
                             const std::function<bool(const DrawCommand&)>& inMemory) {
    const std::size_t count = m_commands;
    if (now.size() < count || last.size() < count) {
        return false;
    }
    m_damage.reset(view);
    if (m_damage.tiles() == 0) {
        return false;
    }
    const std::size_t limit = m_damage.tiles() * 3 / 4;
    for (std::size_t i = common; i < count; ++i) {
        if (now.same(i, last, i)) {
            continue;
        }
        if (now.commands()[i].kind == DrawCommand::Kind::Clear ||
            last.commands()[i].kind == DrawCommand::Kind::Clear) {
            return false;
        }
        markChanged(now, i, all);
        markChanged(last, i, all);
        if (m_damage.marked() > limit) {
            return false;
        }
    }
    m_bounds.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const DrawCommand& c = now.commands()[i];
        // The kept picture is in memory: only what draws there can mend it.
        if (c.picture && !inMemory(c)) {
            return false;
        }
        m_bounds[i] = boundsOf(now, c, all);
    }
    const auto overlap = [](const PixelRect& a, const PixelRect& b) {
        PixelRect both{};
        return intersect(a, b, both) ? static_cast<double>(both.w) * both.h : 0.0;
    };
    m_damage.collectRuns();
    const std::vector<PixelRect>& runs = m_damage.runs();
    // Pixels drawn either way: the runs with every kept command reaching into them, or
    // every kept command whole. Each command is looked up in the runs its box covers.
    constexpr double kPerPiece = 400.0;
    double mend = 0.0;
    double again = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        again += overlap(m_bounds[i], view);
        m_damage.forRunsIn(m_bounds[i], [&](std::size_t run) {
            const double px = overlap(m_bounds[i], runs[run]);
            if (px > 0.0) {
                mend += px + kPerPiece;
                m_plan.mend.push_back(
                    {static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(run)});
            }
        });
    }
    // Drawn again whole, the kept part is also copied back and kept again: mending wins
    // whenever it draws fewer pixels.
    if (mend >= again) {
        m_plan.mend.clear();
        return false;
    }
    // Each run is drawn again from the first command, which clears it or covers it
    // opaquely, so it ends as the whole picture drawn afresh would.
    m_plan.mendRuns = runs;
    return true;
}

} // namespace engine::canvas
