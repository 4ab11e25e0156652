#pragma once

#include "activities/makeup/MakeupTools.h"
#include "activities/shell/Tool.h"

#include <array>
#include <cstddef>

class ToolShelf;

namespace makeup {

class ItemFamilies;
struct State;

// The tools on the strip pages that open the item strips. A tap on one plays the
// selection sound (the lashes brush also says its line, once per visit), shows the panel
// behind the strips and opens its family's strip; the touch then never pages the strip.
class StripTools {
public:
    StripTools(State& state, ItemFamilies& families);

    // Binds the tools to their rows, in the order a touch tests them.
    void addTo(ToolShelf& shelf);

private:
    class Opener : public Tool {
    public:
        Opener(StripTools& group, std::size_t i)
            : Tool(kOpeners[i].row), m_group(group), m_opener(kOpeners[i]) {}
        Lift lift(const engine::Vec2& p) override;
        // Tapped, never dragged: the tool stays on its page.
        void drag(const engine::Vec2& p) override { (void)p; }
        void release() override {}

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
