#pragma once

#include "activities/makeover/MakeoverTool.h"
#include "activities/shell/ToolGroup.h"

#include <array>
#include <functional>

namespace makeover {

// Page 4: the two lemon slices are laid on the eyes, where they snap onto a free eye
// target; the steamer steams them off again, which completes the lemon step once per
// steamer drag, and its release brings the water drops (the scene's hook).
class LemonsAndSteam final : public ToolGroup {
public:
    // `steamed` runs when the steamer is put back.
    LemonsAndSteam(ToolStripScene& scene, State& state, std::function<void()> steamed);

    void addTo(ToolShelf& shelf) override;

    // The eye lemons (off screen, on the scene) and both eye targets.
    void build();
    // Takes both slices off the eyes and completes the lemon step (once per steamer drag).
    void both_lemon_placed();
    // Both slices back on the plate, both targets free.
    void resetLemons();

private:
    class SliceTool final : public MakeoverTool {
    public:
        SliceTool(int row, int k, ToolStripScene& scene, State& state);
        Lift lift(const engine::Vec2& p) override;
        void drag(const engine::Vec2& p) override;
        void release() override;

    private:
        std::size_t m_k; // 0 or 1
    };

    class SteamerTool final : public MakeoverTool {
    public:
        SteamerTool(LemonsAndSteam& group, ToolStripScene& scene, State& state);
        Lift lift(const engine::Vec2& p) override;
        void drag(const engine::Vec2& p) override;
        void release() override;

    private:
        LemonsAndSteam& m_group;
    };

    void restoreEyeTargets();
    // Slice k (0 or 1) off its eye and back on the plate.
    void resetLemon(std::size_t k);
    void steamLemon(std::size_t k);
    // Schedules the lemon step's burst unless this steamer drag already fired it.
    void completeLemonStep();

    ToolStripScene& m_scene;
    State& m_state;
    std::function<void()> m_steamed;
    std::array<SliceTool, 2> m_slices;
    SteamerTool m_steamer;
};

} // namespace makeover
