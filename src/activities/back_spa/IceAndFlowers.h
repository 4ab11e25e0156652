#pragma once

#include "activities/back_spa/BackSpaState.h"
#include "activities/shell/CarriedTool.h"
#include "activities/shell/ToolGroup.h"

#include <array>

class ToolShelf;
class ToolStripScene;

namespace engine {
class Node;
} // namespace engine

namespace back_spa {

// Ice and flowers, page 3. A cube taken from the plate shows its mark on the back; laid
// on it, the mark takes the ice and the cube vanishes into it, with a cold line a second
// after its release; the third cube laid completes the ice. The flower from the bowl,
// brought into its area, decorates the back (a burst) and the touch ends with the flower
// lines and, once every treatment has been done, the closing thanks. Laid ice and
// flowers exclude each other: a cube's drag takes the flowers off, taking the flower
// brings the cubes back.
class IceAndFlowers final : public ToolGroup {
public:
    IceAndFlowers(ToolStripScene& scene, State& state);
    void addTo(ToolShelf& shelf) override;

    // The cubes back on the plate at once, not shown again; no cube counts as laid.
    void cubesToPlate();
    // Every cube shown on the plate, every mark hidden and empty again.
    void restoreCubes();
    // The flowers off the back and the flower back in its bowl.
    void flowersOff();

    void feeling_cold() const;
    void thank_u() const;

private:
    class Cube : public CarriedTool {
    public:
        Cube(IceAndFlowers& ice, int k);
        // A cube hidden in its mark cannot be taken, even where its box lies.
        const engine::Node* grip() const override;
        Lift lift(const engine::Vec2& p) override;
        void drag(const engine::Vec2& p) override;
        void release() override;

    private:
        IceAndFlowers& m_ice;
        int m_k; // 0..2
    };

    class Flower : public CarriedTool {
    public:
        explicit Flower(IceAndFlowers& ice);
        Lift lift(const engine::Vec2& p) override;
        void drag(const engine::Vec2& p) override;
        void release() override;
        // Home again, in a full bowl.
        void goHome() const;

    private:
        IceAndFlowers& m_ice;
        // This touch laid the flowers: the rest of it moves nothing, its end speaks.
        bool m_laid = false;
    };

    int cubesPlaced() const;
    void bowlShows(const char* image) const;

    ToolStripScene& m_scene;
    State& m_state;
    std::array<Cube, kCubes> m_cubes;
    Flower m_flower;
};

} // namespace back_spa
