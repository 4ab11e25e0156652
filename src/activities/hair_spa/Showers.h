#pragma once

#include "activities/hair_spa/SpaTool.h"
#include "activities/shell/ToolGroup.h"

class ToolShelf;
class ToolStripScene;

namespace hair_spa {

struct State;

// The showers of pages 1 and 2, picked up through the shower hit zone. The water and the
// hidden stream zone hang below the held shower. On page 1 the stream rinses the foaming
// bubbles, and with them the dirt and the first rough hair; the last bubble rinsed ends
// the stage. On page 2 it rinses the conditioner cream and the second rough hair.
class Showers final : public ToolGroup {
public:
    Showers(ToolStripScene& scene, State& state);
    Showers(const Showers&) = delete;
    Showers& operator=(const Showers&) = delete;

    void addTo(ToolShelf& shelf) override;

private:
    class Shower : public SpaTool {
    public:
        // `page` 1 or 2.
        Shower(ToolStripScene& scene, State& state, int page);
        // The touch must begin on the shower hit zone.
        const engine::Node* grip() const override;

    protected:
        // The shower stays below the top line of its page.
        engine::Vec2 carryPoint(const engine::Vec2& p) const override;
        void onLift(const engine::Vec2& p) override;
        void act(const engine::Vec2& p) override;
        void onRelease() override;

    private:
        void rinseBubbles() const;
        void rinseConditioner() const;
        int m_page;
    };

    Shower m_page1;
    Shower m_page2;
};

} // namespace hair_spa
