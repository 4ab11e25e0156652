#pragma once

#include "activities/makeover/MakeoverTool.h"
#include "activities/shell/HoldLine.h"
#include "activities/shell/LoopSound.h"
#include "activities/shell/ToolGroup.h"

#include <array>

namespace makeover {

// Pages 1 to 3: a cream (the heart's purple face pack, the pink dot cream, the green
// scrub) is spread over the face a little per move, and the page's shower washes it off
// together with what lay under it (the dirt, the pimple dots, the face spots).
class CreamsAndShowers final : public ToolGroup {
public:
    CreamsAndShowers(ToolStripScene& scene, State& state);

    void addTo(ToolShelf& shelf) override;

private:
    // The heart or a brush of cream page k (1..3).
    class CreamTool final : public MakeoverTool {
    public:
        CreamTool(int row, int page, ToolStripScene& scene, State& state);
        Lift lift(const engine::Vec2& p) override;
        void drag(const engine::Vec2& p) override;
        void release() override;

    private:
        int m_page;
        LoopSound m_sound;
        HoldLine m_packVoice{"aha face pack.mp3"};
    };

    // The shower of page k (1..3), grabbed through the shower zone.
    class ShowerTool final : public MakeoverTool {
    public:
        ShowerTool(int row, int page, ToolStripScene& scene, State& state);
        const engine::Node* grip() const override;
        Lift lift(const engine::Vec2& p) override;
        void drag(const engine::Vec2& p) override;
        void release() override;

    private:
        void washOff();
        int m_page;
    };

    std::array<CreamTool, 3> m_creams;
    std::array<ShowerTool, 3> m_showers;
};

} // namespace makeover
