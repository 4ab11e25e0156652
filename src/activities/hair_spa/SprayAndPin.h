#pragma once

#include "activities/hair_spa/SpaTool.h"
#include "activities/shell/ToolGroup.h"

class ToolShelf;
class ToolStripScene;

namespace hair_spa {

struct State;

// The last page: the perfume spray and the hair pin.
//
// The spray is carried with its shadow below it; brought to its target (the shower hit
// zone, which waits above the hair while the last page is in view) it takes its spraying
// place, and let go there it sprays, tilts and floats home. Every third spray ends in a
// burst.
//
// The pin, brought onto its target, pins the hair with a burst and a line (once, until
// going back a page takes it out). Whether it is on its target is judged where the finger
// lifts: let go there, it stays in the hair, and the closing line plays if every step of
// the treatment was done; let go elsewhere, it goes home.
class SprayAndPin final : public ToolGroup {
public:
    SprayAndPin(ToolStripScene& scene, State& state);
    SprayAndPin(const SprayAndPin&) = delete;
    SprayAndPin& operator=(const SprayAndPin&) = delete;

    void addTo(ToolShelf& shelf) override;

    // The mist over the hair with its sound; every third one ends in a burst.
    void spray_particle();
    // The mist leaves the screen again.
    void spray_particle_remove();
    // The pin out of the hair, back home and shown; the spray count starts again.
    void reset();

private:
    class Spray : public SpaTool {
    public:
        Spray(ToolStripScene& scene, State& state, SprayAndPin& group);

    protected:
        void onLift(const engine::Vec2& p) override;
        void act(const engine::Vec2& p) override;
        void onRelease() override;

    private:
        SprayAndPin& m_group;
    };

    class Pin : public SpaTool {
    public:
        Pin(ToolStripScene& scene, State& state);
        void reset() const;

    protected:
        void act(const engine::Vec2& p) override;
        void onRelease() override;
    };

    // The mist 0.5 s from now, gone again 0.3 s later.
    void sprayLater();

    ToolStripScene& m_scene;
    State& m_state;
    Spray m_spray;
    Pin m_pin;
};

} // namespace hair_spa
