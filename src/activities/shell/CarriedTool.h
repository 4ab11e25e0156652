#pragma once

#include "activities/shell/Tool.h"
#include "engine/core/Geometry.h"

class ToolStripScene;

// A tool the player carries: picked up with its sound, it takes its held picture and comes
// to the finger; while dragged it follows the finger above the other tools with the
// settings hidden; let go, it goes home (putBack) unless the tool says otherwise.
//
// The scene owns the tool and outlives it. A tool class calls the steps below from its
// lift and drag in the order its treatment needs, and adds what it does to the girl.
class CarriedTool : public Tool {
public:
    // The pick-up sound of most tools.
    static constexpr const char* kPickSound = "selection button.mp3";

    CarriedTool(int row, ToolStripScene& scene, const char* pickSound = kPickSound)
        : Tool(row), m_scene(scene), m_pickSound(pickSound) {}

    // Home, with its strip picture.
    void release() override { putBack(); }

protected:
    ToolStripScene& scene() const { return m_scene; }

    // The pick-up sound only.
    void pickSound() const;
    // The pick-up sound, the held picture and the tool at p (window points).
    void pickUp(const engine::Vec2& p) const;
    // The tool at p.
    void moveTo(const engine::Vec2& p) const;
    // The settings hidden and the tool above the other tools of its page.
    void holdUp() const;
    // The settings hidden, the tool at p above the others.
    void follow(const engine::Vec2& p) const;

private:
    ToolStripScene& m_scene;
    const char* m_pickSound;
};
