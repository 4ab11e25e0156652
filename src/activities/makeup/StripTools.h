#pragma once

#include "activities/makeup/MakeupTools.h"
#include "activities/shell/TapTool.h"
#include "activities/shell/ToolGroup.h"

#include <array>
#include <cstddef>

class ToolShelf;

namespace makeup {

class ItemFamilies;
struct State;

// The tools on the strip pages that open the item strips. A tap on one plays the
// selection sound (the lashes brush also says its line, once per visit), shows the panel
// behind the strips and opens its family's strip; the touch then never pages the strip.
class StripTools final : public ToolGroup {
public:
    StripTools(State& state, ItemFamilies& families);

    // Binds the tools to their rows, in the order a touch tests them.
    void addTo(ToolShelf& shelf) override;

private:
    class Opener final : public TapTool {
    public:
        Opener(StripTools& group, std::size_t i)
            : TapTool(kOpeners[i].row), m_group(group), m_opener(kOpeners[i]) {}
        Lift lift(const engine::Vec2& p) override;

    private:
        StripTools& m_group;
        const OpenerDef& m_opener;
    };

    void open(const OpenerDef& opener);

    State& m_state;
    ItemFamilies& m_families;
    std::array<Opener, kFamilies> m_openers;
};

} // namespace makeup
