#pragma once

#include "activities/makeover/MakeoverTool.h"
#include "activities/shell/HoldLine.h"
#include "activities/shell/ToolGroup.h"

#include <array>

namespace makeover {

// Pages 2 and 3: the pimple remover plucks the eleven pimples and the tweezer the eleven
// stray eyebrow hairs, each with the tip drawn at the tool's left end (the tip marker).
// Each step completes once in the scene's life.
class Pickers final : public ToolGroup {
public:
    Pickers(ToolStripScene& scene, State& state);

    void addTo(ToolShelf& shelf) override;

private:
    class PickerTool final : public MakeoverTool {
    public:
        PickerTool(int row, ToolStripScene& scene, State& state);
        Lift lift(const engine::Vec2& p) override;
        void drag(const engine::Vec2& p) override;
        void release() override;

    private:
        void pluckPimples();
        void pluckHairs();
        HoldLine m_voice{"get rid of this pimples.mp3"};
    };

    std::array<PickerTool, 2> m_pickers;
};

} // namespace makeover
