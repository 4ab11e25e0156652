/*
 * Draws touches, key presses and host callbacks from one seeded generator and returns them as
 * events: script commands plus the key of what they were aimed at, empty when a screen change has
 * no target to be credited to. next rolls a kind by weight and hands most kinds to a builder,
 * which may pick a target and convert a point in it from window to design coordinates. As the
 * draws share the generator, adding or dropping one changes the events that follow for a given
 * seed.
 */
#include "platform/headless/MonkeyEvents.h"

#include "platform/headless/DesignSpace.h"
#include "platform/headless/SceneRoutes.h"
#include "platform/headless/VirtualClock.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace engine::headless {

namespace {

ScriptCommand command(CommandKind kind) {
    ScriptCommand c;
    c.kind = kind;
    return c;
}

ScriptCommand touch(CommandKind kind, Vec2 design, int finger = 0) {
    ScriptCommand c = command(kind);
    c.x = design.x;
    c.y = design.y;
    c.finger = finger;
    return c;
}

ScriptCommand dragCommand(Vec2 from, Vec2 to, double seconds, unsigned moves) {
    ScriptCommand c = touch(CommandKind::Drag, from);
    c.x2 = to.x;
    c.y2 = to.y;
    c.frames = VirtualClock::framesFor(seconds);
    c.moves = std::max(1u, moves);
    return c;
}

ScriptCommand fingerSet(CommandKind phase, const std::vector<ScriptFinger>& fingers) {
    ScriptCommand c = command(CommandKind::Touches);
    c.phase = phase;
    c.fingers = fingers;
    return c;
}

// The reverse of designToWindow: on a window 1536 wide, x = 768 becomes 384. The lower bound of 1
// avoids dividing by zero when the window has no size.
Vec2 toDesign(Vec2 window, const Size& size) {
    return {window.x * kDesignWidth / std::max(size.width, 1.f),
            window.y * kDesignHeight / std::max(size.height, 1.f)};
}

// The host's screen-fit texts: what a host should send, and what a broken one might.
const std::array<const char*, 12> kHostileScales = {
    "-2147483648", "2147483647", "-99999", "99999999999999999999", "-201", "201", "abc", "-", "+0",
    "1e9",         "--5",        "0x10"};

} // namespace

ScriptCommand MonkeyEvents::frames(std::uint64_t count) {
    ScriptCommand c = command(CommandKind::Frames);
    c.frames = count;
    return c;
}

double MonkeyEvents::uniform(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(m_random);
}

// Both ends can be drawn, so between(0, 2) == 0 is true one time in three.
int MonkeyEvents::between(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(m_random);
}

// Returns null for an empty list; pointIn then aims anywhere. The pointer leads into `targets` and
// is good only while that list stays unchanged.
const TouchTarget* MonkeyEvents::pick(const std::vector<TouchTarget>& targets) {
    if (targets.empty()) {
        return nullptr;
    }
    // Of two drawn at random, the one touched less often: every target gets its turns.
    const auto draw = [&] {
        return &targets[std::uniform_int_distribution<std::size_t>(0,
                                                                   targets.size() - 1)(m_random)];
    };
    const TouchTarget* a = draw();
    const TouchTarget* b = draw();
    // Both draws may hit the same target. A key not seen before counts as 0, and on a tie the
    // first draw wins; with counts 3 and 1 the second is taken.
    const TouchTarget* chosen = m_touched[a->key] <= m_touched[b->key] ? a : b;
    ++m_touched[chosen->key];
    return chosen;
}

Vec2 MonkeyEvents::anywhere() {
    return {static_cast<float>(uniform(0, kDesignWidth)),
            static_cast<float>(uniform(0, kDesignHeight))};
}

Vec2 MonkeyEvents::pointIn(const TouchTarget* target, const Size& window) {
    if (!target) {
        return anywhere();
    }
    // Mostly near the middle, where a player aims.
    const Rect& b = target->box;
    // The mean of two uniform draws gathers around 0: draws of 0.2 and 0.4 give 0.5 + 0.3 = 0.8 of
    // the width. The result stays between 0.1 and 0.9, so the box's edges are not hit.
    const double fx = std::clamp(0.5 + (uniform(-0.4, 0.4) + uniform(-0.4, 0.4)) / 2, 0.0, 1.0);
    const double fy = std::clamp(0.5 + (uniform(-0.4, 0.4) + uniform(-0.4, 0.4)) / 2, 0.0, 1.0);
    return toDesign({static_cast<float>(b.minX() + b.size.width * fx),
                     static_cast<float>(b.minY() + b.size.height * fy)},
                    window);
}

// At least one coordinate is off the screen. The largest values still fit a float, but scaling
// them to a larger window can pass its range, the case designToWindow clamps: 3e38 on a window
// 1536 wide would be 6e38.
Vec2 MonkeyEvents::farAway() {
    static constexpr std::array<double, 5> kFar = {-3e38, -1e12, -5000, 1e12, 3e38};
    const auto one = [&] { return static_cast<float>(kFar[std::size_t(between(0, 4))]); };
    switch (between(0, 2)) {
    case 0:
        return {one(), static_cast<float>(uniform(0, kDesignHeight))};
    case 1:
        return {static_cast<float>(uniform(0, kDesignWidth)), one()};
    default:
        return {one(), one()};
    }
}

// Aims at the exact centre and draws nothing, so a steering tap leaves the random sequence and the
// touch counts as they were.
MonkeyEvents::Event MonkeyEvents::tapOn(const TouchTarget& target, const Size& window) {
    const Vec2 centre = toDesign(
        target.box.origin + Vec2(target.box.size.width / 2, target.box.size.height / 2), window);
    ScriptCommand c = touch(CommandKind::Tap, centre);
    return {"steer", {c}, target.key};
}

MonkeyEvents::Event MonkeyEvents::tap(const std::vector<TouchTarget>& targets, const Size& window) {
    const TouchTarget* t = pick(targets);
    Event e{"tap", {touch(CommandKind::Tap, pointIn(t, window))}, t ? t->key : ""};
    // A player often looks at what the tap did.
    if (between(0, 2) == 0) {
        e.commands.push_back(frames(std::uint64_t(between(10, 90))));
    }
    return e;
}

MonkeyEvents::Event MonkeyEvents::drag(const std::vector<TouchTarget>& targets,
                                       const Size& window) {
    // The start gives the event its key. A target picked as the end counts as touched as well.
    const TouchTarget* from = pick(targets);
    // A tool goes onto something (the girl, another part of the screen) or anywhere.
    const Vec2 to =
        between(0, 1) == 0 && !targets.empty() ? pointIn(pick(targets), window) : anywhere();
    const double seconds = uniform(0.15, 1.6);
    return {"drag",
            {dragCommand(pointIn(from, window), to, seconds, unsigned(between(3, 30)))},
            from ? from->key : ""};
}

MonkeyEvents::Event MonkeyEvents::swipe() {
    // Across the tool strip at the bottom, one way or the other.
    const double y = uniform(20, 280);
    const double x1 = uniform(50, 718);
    // The sign picks the direction. The end is not clamped: a start at 700 with a length of 600
    // ends at 1300, beyond the 768 of the design screen.
    const double length = uniform(150, 700) * (between(0, 1) == 0 ? -1 : 1);
    const Vec2 from{static_cast<float>(x1), static_cast<float>(y)};
    const Vec2 to{static_cast<float>(x1 + length), static_cast<float>(y + uniform(-30, 30))};
    return {"swipe", {dragCommand(from, to, uniform(0.08, 0.6), unsigned(between(2, 12)))}, ""};
}

MonkeyEvents::Event MonkeyEvents::fingers(const std::vector<TouchTarget>& targets,
                                          const Size& window) {
    // Two or three fingers down at once, moving together, lifted or cancelled together or
    // one by one.
    const int count = between(2, 3);
    // Only the first three entries are read. Shuffling the first four gives distinct ids from 0 to
    // 3.
    std::vector<int> ids(32);
    for (int i = 0; i < 32; ++i) {
        ids[std::size_t(i)] = i;
    }
    std::shuffle(ids.begin(), ids.begin() + 4, m_random); // mostly the low ids, as phones do
    std::vector<ScriptFinger> set;
    for (int i = 0; i < count; ++i) {
        const int id = between(0, 9) == 0 ? between(4, kMaxFingerId) : ids[std::size_t(i)];
        // Two ids drawn from the wider range can be equal, and one finger cannot go down twice, so
        // the repeat is skipped. The first finger is always accepted, so the set is never empty.
        if (std::any_of(set.begin(), set.end(),
                        [id](const ScriptFinger& f) { return f.id == id; })) {
            continue;
        }
        const Vec2 p = pointIn(between(0, 1) ? pick(targets) : nullptr, window);
        set.push_back({id, p.x, p.y});
    }
    Event e{"fingers", {fingerSet(CommandKind::Down, set)}, ""};
    const int moves = between(1, 8);
    for (int m = 0; m < moves; ++m) {
        for (ScriptFinger& f : set) {
            f.x += uniform(-60, 60);
            f.y += uniform(-60, 60);
        }
        e.commands.push_back(fingerSet(CommandKind::Move, set));
        if (between(0, 2) == 0) {
            e.commands.push_back(frames(std::uint64_t(between(1, 6))));
        }
    }
    // One in four is cancelled, one in four lifts finger by finger, and half lift together.
    switch (between(0, 3)) {
    case 0:
        e.commands.push_back(fingerSet(CommandKind::Cancel, set));
        break;
    case 1:
        for (const ScriptFinger& f : set) {
            e.commands.push_back(touch(CommandKind::Up, {float(f.x), float(f.y)}, f.id));
        }
        break;
    default:
        e.commands.push_back(fingerSet(CommandKind::Up, set));
        break;
    }
    return e;
}

MonkeyEvents::Event MonkeyEvents::cancelled(const std::vector<TouchTarget>& targets,
                                            const Size& window) {
    const TouchTarget* t = pick(targets);
    Vec2 p = pointIn(t, window);
    Event e{"cancel", {touch(CommandKind::Down, p)}, t ? t->key : ""};
    // The count is drawn once, so the touch makes 0 to 6 moves before the cancel, each from the
    // last point.
    for (int m = between(0, 6); m > 0; --m) {
        p = p + Vec2(static_cast<float>(uniform(-80, 80)), static_cast<float>(uniform(-80, 80)));
        e.commands.push_back(touch(CommandKind::Move, p));
    }
    ScriptCommand cancel = command(CommandKind::Cancel);
    e.commands.push_back(cancel);
    return e;
}

MonkeyEvents::Event MonkeyEvents::far(const std::vector<TouchTarget>& targets, const Size& window) {
    const TouchTarget* t = pick(targets);
    // A drag that ends off the screen, a tap outside it, or a touch that starts outside, moves to
    // the target and lifts outside. None carries the target's key.
    switch (between(0, 2)) {
    case 0:
        return {"far", {dragCommand(pointIn(t, window), farAway(), uniform(0, 0.5), 10)}, ""};
    case 1:
        return {"far", {touch(CommandKind::Tap, farAway())}, ""};
    default: {
        const Vec2 away = farAway();
        return {"far",
                {touch(CommandKind::Down, away), touch(CommandKind::Move, pointIn(t, window)),
                 touch(CommandKind::Up, away)},
                ""};
    }
    }
}

MonkeyEvents::Event MonkeyEvents::host() {
    ScriptCommand c = command(CommandKind::HostScale);
    // Of six draws, two give a scale from 60 to 100, one a text from the hostile list, one a
    // number far too long for an integer, and the last two turn the command into an ad callback.
    switch (between(0, 5)) {
    case 0:
    case 1:
        c.text = std::to_string(between(60, 100));
        break;
    case 2:
        c.text = kHostileScales[std::size_t(between(0, int(kHostileScales.size()) - 1))];
        break;
    case 3:
        c.text = std::string(std::size_t(between(40, 400)), '9');
        break;
    case 4:
        c.kind = CommandKind::HostAdAvailable;
        break;
    default:
        c.kind = CommandKind::HostVideoShown;
        break;
    }
    return {"host", {c, frames(std::uint64_t(between(1, 40)))}, ""};
}

MonkeyEvents::Event MonkeyEvents::next(const std::vector<TouchTarget>& targets, const Size& window,
                                       Mode mode) {
    // Weights per thousand events.
    struct Kind {
        int weight;
        int id;
    };
    // The weights are shares of their sum, 915 in Roam and 895 in Stay, so in Roam a tap on a
    // target comes up in about 300 of 915 events. A weight of 0 is never chosen. Each id must
    // match its case in the switch below, with 12 falling to the default.
    const Kind kinds[] = {
        {300, 0},                         // tap on something shown
        {220, 1},                         // drag from something shown
        {80, 2},                          // swipe over the strip
        {50, 3},                          // tap anywhere
        {40, 4},                          // drag anywhere
        {100, 5},                         // watch for a while
        {40, 6},                          // several fingers
        {mode == Mode::Roam ? 20 : 0, 7}, // back key
        {15, 8},                          // leave the app and come back
        {5, 9},                           // the surface is lost and recreated
        {25, 10},                         // a host callback
        {10, 11},                         // far off the screen
        {10, 12},                         // a touch the system cancels
    };
    int total = 0;
    for (const Kind& k : kinds) {
        total += k.weight;
    }
    int roll = between(0, total - 1);
    int id = 0;
    for (const Kind& k : kinds) {
        // A roll of 530 passes the taps (230 left) and the drags (10 left) and stops at the swipe,
        // whose weight of 80 is larger.
        if (roll < k.weight) {
            id = k.id;
            break;
        }
        roll -= k.weight;
    }
    switch (id) {
    case 0:
        return tap(targets, window);
    case 1:
        return drag(targets, window);
    case 2:
        return swipe();
    case 3:
        return {"tap", {touch(CommandKind::Tap, anywhere())}, ""};
    case 4:
        return {"drag",
                {dragCommand(anywhere(), anywhere(), uniform(0.1, 2.0), unsigned(between(2, 40)))},
                ""};
    case 5:
        return {"wait", {frames(std::uint64_t(between(6, 180)))}, ""};
    case 6:
        return fingers(targets, window);
    case 7:
        // The key lets the explorer learn the back key as a way between screens; the frame lets
        // what the press queued show.
        return {"back", {command(CommandKind::Back), frames(1)}, SceneRoutes::kBack};
    case 8:
        return {"pause",
                {command(CommandKind::Pause), frames(std::uint64_t(between(0, 120))),
                 command(CommandKind::Resume), frames(1)},
                ""};
    case 9:
        return {"surface", {command(CommandKind::SurfaceLost), frames(1)}, ""};
    case 10:
        return host();
    case 11:
        return far(targets, window);
    default:
        return cancelled(targets, window);
    }
}

} // namespace engine::headless
