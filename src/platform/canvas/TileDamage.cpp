#include "platform/canvas/TileDamage.h"

#include <algorithm>

namespace engine::canvas {

void TileDamage::reset(const PixelRect& view) {
    m_area = view;
    m_columns = (view.w + kTile - 1) / kTile;
    m_rows = (view.h + kTile - 1) / kTile;
    m_tiles.assign(static_cast<std::size_t>(std::max(m_columns, 0)) * std::max(m_rows, 0), 0);
    m_marked = 0;
    m_runs.clear();
}

bool TileDamage::tileSpan(const PixelRect& r, int& c0, int& c1, int& r0, int& r1) const {
    // Cut to the area by hand: this runs for every particle of a frame.
    const int x0 = std::max(r.x, m_area.x), y0 = std::max(r.y, m_area.y);
    const int x1 = std::min(r.x + r.w, m_area.x + m_area.w);
    const int y1 = std::min(r.y + r.h, m_area.y + m_area.h);
    if (r.w <= 0 || r.h <= 0 || x0 >= x1 || y0 >= y1) {
        return false;
    }
    c0 = (x0 - m_area.x) / kTile;
    c1 = (x1 - 1 - m_area.x) / kTile;
    r0 = (y0 - m_area.y) / kTile;
    r1 = (y1 - 1 - m_area.y) / kTile;
    return true;
}

void TileDamage::mark(const PixelRect& r) {
    int c0 = 0, c1 = 0, r0 = 0, r1 = 0;
    if (!tileSpan(r, c0, c1, r0, r1)) {
        return;
    }
    for (int row = r0; row <= r1; ++row) {
        std::uint8_t* t = m_tiles.data() + static_cast<std::size_t>(row) * m_columns;
        for (int col = c0; col <= c1; ++col) {
            m_marked += t[col] ? 0 : 1;
            t[col] = 1;
        }
    }
}

void TileDamage::collectRuns() {
    // The runs of marked tiles along each row, joined with the run above when they have
    // the same columns: `open[c]` is the run that reached the row above from column c
    // (its index, plus one; zero for none), so each run is joined in one step.
    m_runs.clear();
    m_open.assign(static_cast<std::size_t>(std::max(m_columns, 0)), 0);
    m_runOf.assign(m_tiles.size(), 0);
    for (int row = 0; row < m_rows; ++row) {
        const std::size_t rowStart = static_cast<std::size_t>(row) * m_columns;
        const std::uint8_t* t = m_tiles.data() + rowStart;
        const int top = m_area.y + row * kTile;
        const int h = std::min(kTile, m_area.y + m_area.h - top);
        for (int col = 0; col < m_columns;) {
            if (!t[col]) {
                m_open[static_cast<std::size_t>(col)] = 0;
                ++col;
                continue;
            }
            const int start = col;
            while (col < m_columns && t[col]) {
                ++col;
            }
            const int x = m_area.x + start * kTile;
            const int w = std::min(col * kTile, m_area.w) - start * kTile;
            std::size_t& above = m_open[static_cast<std::size_t>(start)];
            bool joined = false;
            if (above != 0) {
                PixelRect& r = m_runs[above - 1];
                if (r.w == w && r.y + r.h == top) {
                    r.h += h;
                    joined = true;
                }
            }
            if (!joined) {
                m_runs.push_back(PixelRect{x, top, w, h});
                above = m_runs.size();
                // Columns inside the run start no run of their own.
                for (int c = start + 1; c < col; ++c) {
                    m_open[static_cast<std::size_t>(c)] = 0;
                }
            }
            std::fill(m_runOf.begin() + static_cast<std::ptrdiff_t>(rowStart + start),
                      m_runOf.begin() + static_cast<std::ptrdiff_t>(rowStart + col),
                      static_cast<std::uint32_t>(above));
        }
    }
    m_seen.assign(m_runs.size(), 0);
    m_stamp = 0;
}

} // namespace engine::canvas
