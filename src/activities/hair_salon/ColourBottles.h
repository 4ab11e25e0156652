#pragma once

#include "activities/hair_salon/HairColours.h"
#include "engine/core/Geometry.h"

#include <array>
#include <optional>

class HairModel;

// The six dye bottles of the colour page: which are open, and the colour the brush paints.
// Whether a bottle is open is judged by its flag alone, never by how far its cap has
// turned, so quick taps cannot leave two bottles open while a cap is still turning.
class ColourBottles {
public:
    static constexpr int kCount = hair_colours::kCount;

    // What a tap or a close did to the caps: the bottles whose caps turn back to 0 and the
    // one whose cap tilts open (-1 for none).
    struct CapMoves {
        std::array<bool, kCount> closed{};
        int opened = -1;
    };

    // Bottle i tapped: colour mode on and the paint colour is bottle i's. A closed bottle
    // opens and every other open bottle closes; an open bottle closes (with the rest).
    // Out of range: nothing.
    CapMoves tap(int i);
    // Every open bottle closes.
    CapMoves closeAll();
    // Colour mode off and every flag cleared, caps left where they are.
    void reset();

    bool colourMode() const { return m_mode; }
    bool isOpen(int i) const { return i >= 0 && i < kCount && m_open[static_cast<std::size_t>(i)]; }
    bool anyOpen() const;
    // The colour of the last bottle tapped; none before the first tap.
    const std::optional<engine::Color3B>& paintColour() const { return m_paint; }

    // The strands under the brush box take the colour number of every open bottle (the
    // last one wins) and the paint colour as tint. Nothing without colour mode or an open
    // bottle.
    void paint(HairModel& hair, const engine::Rect& brush) const;

private:
    bool m_mode = false;
    std::array<bool, kCount> m_open{};
    std::optional<engine::Color3B> m_paint;
};
