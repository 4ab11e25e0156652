#pragma once

#include "activities/hair_salon/HairSalonTools.h"
#include "activities/shell/TapTool.h"
#include "activities/shell/ToolGroup.h"
#include "engine/core/Geometry.h"

#include <array>

class ToolShelf;
class hair_salon_5;

namespace engine {
class Ref;
class Sprite;
} // namespace engine

namespace hair_salon {

struct State;

// The colour tool and the colour page it opens: page 5 of the strip with six dye bottles
// and a cancel button. A tap opens a bottle (its cap tilts) and closes any other; a drag
// over the hair then paints the strands under the tip with its colour. Cancel puts the
// strip back on page 4. Which bottles are open is the state's ColourBottles; the caps
// only show it.
class ColourPage final : public ToolGroup {
public:
    ColourPage(hair_salon_5& scene, State& state);

    // Binds the colour tool (page 4) and the six bottles (page 5) to their rows.
    void addTo(ToolShelf& shelf) override;

    // Page 5 built: the cancel button waiting off the screen, the bottles in their places
    // with caps and dyes tinted, and all of them hidden.
    void build();
    // The colour tool was tapped at p: the strip shows page 5 with its bottles and the
    // cancel button, and every tool is deselected.
    void open(engine::Vec2 p);
    // Bottle i was tapped.
    void tap(int i);
    // Bottles, caps and dyes hidden.
    void hideBottles();
    // Every open bottle closes.
    void closeCaps();
    // Back to page 4, bottles put away and closed.
    void cancel();
    // A move over the hair in colour mode: the strands under the tip take the colour.
    void paint();

    engine::Sprite* cap(int i) const;

private:
    // The colour tool on page 4.
    class Opener final : public TapTool {
    public:
        explicit Opener(ColourPage& page) : TapTool(ColourTool), m_page(page) {}
        Lift lift(const engine::Vec2& p) override;

    private:
        ColourPage& m_page;
    };
    // A bottle's body on page 5: every bottle under the finger is tapped.
    class Bottle final : public TapTool {
    public:
        Bottle(ColourPage& page, int i) : TapTool(bottleBodyRow(i)), m_page(page), m_index(i) {}
        Lift lift(const engine::Vec2& p) override;

    private:
        ColourPage& m_page;
        int m_index;
    };

    void turnCap(int i, float angle) const;
    void showBottles(bool shown);
    engine::Sprite* part(int row) const;

    hair_salon_5& m_scene;
    State& m_state;
    Opener m_opener;
    std::array<Bottle, kBottles> m_bottles;
};

} // namespace hair_salon
