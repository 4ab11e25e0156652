#pragma once

#include "engine/render/PixelRect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::canvas {

// Which parts of a view changed from one frame to the next, in square tiles, and the
// marked tiles joined into rects (runs) that do not overlap.
class TileDamage {
public:
    static constexpr int kTile = 16;

    // All tiles of `view` unmarked; no runs.
    void reset(const PixelRect& view);
    // Marks the tiles `r` reaches (cut to the view).
    void mark(const PixelRect& r);
    // Tiles in all, and how many are marked.
    std::size_t tiles() const { return m_tiles.size(); }
    std::size_t marked() const { return m_marked; }

    // Joins the marked tiles into runs: along each row, and with the run above when it has
    // the same columns; cut to the view.
    void collectRuns();
    const std::vector<PixelRect>& runs() const { return m_runs; }

    // Calls `f(run)` once for each run that `r` reaches, by index into runs(); after
    // collectRuns. Costs the fewer of the runs and the tiles `r` covers: a small rect
    // looks up its tiles, a large one goes through the runs.
    template <typename F>
    void forRunsIn(const PixelRect& r, F&& f) {
        int c0 = 0, c1 = 0, r0 = 0, r1 = 0;
        if (!tileSpan(r, c0, c1, r0, r1)) {
            return;
        }
        const std::size_t covered =
            static_cast<std::size_t>(c1 - c0 + 1) * static_cast<std::size_t>(r1 - r0 + 1);
        if (m_runs.size() <= covered) {
            PixelRect both;
            for (std::size_t run = 0; run < m_runs.size(); ++run) {
                if (intersect(r, m_runs[run], both)) {
                    f(run);
                }
            }
            return;
        }
        ++m_stamp;
        for (int row = r0; row <= r1; ++row) {
            const std::uint32_t* t = m_runOf.data() + static_cast<std::size_t>(row) * m_columns;
            for (int col = c0; col <= c1; ++col) {
                const std::uint32_t run = t[col];
                if (run != 0 && m_seen[run - 1] != m_stamp) {
                    m_seen[run - 1] = m_stamp;
                    f(static_cast<std::size_t>(run - 1));
                }
            }
        }
    }

private:
    // The tiles `r` reaches, inclusive; false when it reaches none.
    bool tileSpan(const PixelRect& r, int& c0, int& c1, int& r0, int& r1) const;

    PixelRect m_area{};
    int m_columns = 0;
    int m_rows = 0;
    std::vector<std::uint8_t> m_tiles;
    std::size_t m_marked = 0;
    std::vector<PixelRect> m_runs;
    std::vector<std::size_t> m_open;    // collectRuns' own
    std::vector<std::uint32_t> m_runOf; // the run (index + 1) of each tile, 0 for none
    std::vector<std::uint32_t> m_seen;  // forRunsIn's stamp of each run
    std::uint32_t m_stamp = 0;
};

} // namespace engine::canvas
