#pragma once

#include "engine/core/Geometry.h"
#include "platform/headless/ScriptCommand.h"
#include "platform/headless/TouchTargets.h"

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace engine::headless {

// What a player might do next, drawn at random with a player's habits: mostly taps and
// drags on what is shown (tools dragged onto the middle of the screen, buttons pressed),
// strip swipes and pauses to watch; now and then several fingers, the back key, leaving
// and coming back to the app, a lost surface, and the host's callbacks with sane and
// hostile values, and touches far off the screen. Targets touched less often are chosen
// first, so every button gets its turn. Each event is a short script: the runner's own
// commands, so what the monkey did can be played again.
class MonkeyEvents {
public:
    // Stay: nothing that leaves a screen on purpose (no back key).
    enum class Mode { Roam, Stay };

    struct Event {
        const char* kind; // for reports: "tap", "drag", "fingers", ...
        std::vector<ScriptCommand> commands;
        std::string key; // the target it was aimed at, "" for none
    };

    explicit MonkeyEvents(std::uint64_t seed) : m_random(seed) {}

    // `targets` and `window` in window points.
    Event next(const std::vector<TouchTarget>& targets, const Size& window, Mode mode);
    // A tap on the middle of `target`.
    static Event tapOn(const TouchTarget& target, const Size& window);
    // Waits `frames` frames.
    static ScriptCommand frames(std::uint64_t count);

private:
    double uniform(double lo, double hi);
    int between(int lo, int hi);
    const TouchTarget* pick(const std::vector<TouchTarget>& targets);
    // A design point inside `target`, or anywhere in the design screen when null.
    Vec2 pointIn(const TouchTarget* target, const Size& window);
    Vec2 anywhere();
    Vec2 farAway();

    Event tap(const std::vector<TouchTarget>& targets, const Size& window);
    Event drag(const std::vector<TouchTarget>& targets, const Size& window);
    Event swipe();
    Event fingers(const std::vector<TouchTarget>& targets, const Size& window);
    Event cancelled(const std::vector<TouchTarget>& targets, const Size& window);
    Event far(const std::vector<TouchTarget>& targets, const Size& window);
    Event host();

    std::mt19937_64 m_random;
    std::map<std::string, std::uint64_t> m_touched; // key -> times aimed at
};

} // namespace engine::headless
