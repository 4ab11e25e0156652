#pragma once

#include "activities/hair_spa/SpaTool.h"
#include "activities/shell/HoldLine.h"
#include "activities/shell/LoopSound.h"
#include "activities/shell/ToolGroup.h"

class ToolShelf;
class ToolStripScene;

namespace engine {
class Sprite;
} // namespace engine

namespace hair_spa {

struct State;

// The bottles and soaps of the shampoo and conditioner pages. The bottles drip over the
// hair and tilt when held high; the shampoo soap foams the bubbles the shower will rinse,
// and the conditioner soap builds up the cream.
class BottlesAndSoaps final : public ToolGroup {
public:
    BottlesAndSoaps(ToolStripScene& scene, State& state);
    BottlesAndSoaps(const BottlesAndSoaps&) = delete;
    BottlesAndSoaps& operator=(const BottlesAndSoaps&) = delete;

    // The four tools, in the order a touch tests them on their pages.
    void addTo(ToolShelf& shelf) override;

private:
    class Bottle : public SpaTool {
    public:
        enum class Kind { Shampoo, Conditioner };
        Bottle(ToolStripScene& scene, State& state, Kind kind);

    protected:
        void act(const engine::Vec2& p) override;
        void onRelease() override;

    private:
        Kind m_kind;
        HoldLine m_tiltLine{"shampoo the fragrance is good.mp3"};
        // The conditioner is over the hair: its line was said for this stay.
        bool m_onHair = false;
    };

    class ShampooSoap : public SpaTool {
    public:
        ShampooSoap(ToolStripScene& scene, State& state);

    protected:
        void act(const engine::Vec2& p) override;
        void onRelease() override;

    private:
        void foam(engine::Sprite* bubble) const;
        LoopSound m_spread{"shampoo spread.mp3"};
    };

    class ConditionerSoap : public SpaTool {
    public:
        ConditionerSoap(ToolStripScene& scene, State& state);

    protected:
        void act(const engine::Vec2& p) override;
        void onRelease() override;

    private:
        LoopSound m_spread{"conditoner spread.mp3"};
        HoldLine m_fullLine{"hey its smells nice.mp3"};
    };

    Bottle m_shampoo;
    ShampooSoap m_shampooSoap;
    Bottle m_conditioner;
    ConditionerSoap m_conditionerSoap;
};

} // namespace hair_spa
