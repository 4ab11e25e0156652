/*
 * Plays the game with nobody at the controls and saves pictures of its scene transitions and grid
 * effects at fixed moments. run() starts an engine, goes straight from the splash to the title
 * screen, then steps time through Run, which counts frames, takes pictures and remembers a
 * failure. Transitions come first and swap two screens back and forth; effects follow on the title
 * screen's layer. Names, picture numbers and the numbers passed on share one index, so the order
 * of the lists matters.
 */
#include "app/TransitionDemo.h"

#include "app/HostEntry.h"
#include "engine/Engine.h"
#include "engine/actions/Action.h"
#include "engine/director/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "screens/HelloWorld.h"
#include "screens/LevelScreen.h"
#include "toolkit/QelGridEffects.h"
#include "toolkit/QelNavigation.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Long enough for a screen to play its opening (the girls settle after about two seconds).
constexpr double kSettle = 2.5;
constexpr float kTransitionSeconds = TransitionDemo::kTransitionSeconds;
constexpr float kEffectSeconds = TransitionDemo::kEffectSeconds;

struct Effect {
    const char* name;
    std::function<engine::Action*()> make;
};

// The factories copy d, grid and centre because they are called after this function has returned.
// An entry's place is its number in file names and in makeEffect, so inserting one in the middle
// renumbers those after it.
std::vector<Effect> effects() {
    using engine::Size;
    using engine::Vec2;
    const float d = kEffectSeconds;
    const Size grid{16.f, 20.f};
    const Vec2 centre{384.f, 512.f};
    return {
        {"Shaky3D", [=] { return QelShaky3D::applyShaky3D(d, grid, 6, false); }},
        {"Waves3D", [=] { return QelWaves3D::applyWaves3D(d, grid, 3, 40.f); }},
        {"FlipX3D", [=] { return QelFlipX3D::applyFlipX3D(d); }},
        {"FlipY3D", [=] { return QelFlipY3D::applyFlipY3D(d); }},
        {"Ripple3D",
         [=] {
             return QelRipple3D::applyRipple3D(d, {32.f, 40.f}, centre, 420.f, 4, 120.f);
         }},
        {"Liquid", [=] { return QelLiquid::applyLiquid(d, grid, 3, 20.f); }},
        {"Waves", [=] { return QelWaves::applyWaves(d, grid, 3, 20.f, true, true); }},
        {"Twirl",
         [=] {
             return QelTwirl::applyTwirl(d, {24.f, 32.f}, centre, 1, 2.5f);
         }},
        {"ShakyTiles3D", [=] { return QelShakyTiles3D::applyShakyTiles3D(d, grid, 6, false); }},
        {"ShatteredTiles3D",
         [=] { return QelShatteredTiles3D::applyShatteredTiles3D(d, grid, 12, false); }},
        {"ShuffleTiles", [=] { return QelShuffleTiles::applyShuffleTiles(d, grid, 25); }},
        {"FadeOutTRTiles", [=] { return QelFadeOutTRTiles::applyFadeOutTRTiles(d, grid); }},
        {"FadeOutBLTiles", [=] { return QelFadeOutBLTiles::applyFadeOutBLTiles(d, grid); }},
        {"FadeOutUpTiles", [=] { return QelFadeOutUpTiles::applyFadeOutUpTiles(d, grid); }},
        {"FadeOutDownTiles", [=] { return QelFadeOutDownTiles::applyFadeOutDownTiles(d, grid); }},
        {"TurnOffTiles", [=] { return QelTurnOffTiles::applyTurnOffTiles(d, grid, 25); }},
        {"WavesTiles3D", [=] { return QelWavesTiles3D::applyWavesTiles3D(d, grid, 2, 120.f); }},
        {"JumpTiles3D", [=] { return QelJumpTiles3D::applyJumpTiles3D(d, grid, 3, 40.f); }},
        {"SplitRows", [=] { return QelSplitRows::applySplitRows(d, 9); }},
        {"SplitCols", [=] { return QelSplitCols::applySplitCols(d, 9); }},
        {"Lens3D",
         [=] {
             return QelLens3D::applyLens3D(d, {32.f, 40.f}, centre, 260.f);
         }},
    };
}

class Run {
public:
    explicit Run(const TransitionDemo::Options& options) : m_options(options) {}

    bool ok() const { return m_ok; }

    void frames(double seconds) {
        // Rounds up to whole frames, after taking off a sliver so that division error cannot add
        // one: 0.25 s is 15 frames even if the quotient lands a hair above 15, while 0.26 s is
        // 15.6 and gives 16.
        const auto n = static_cast<long>(std::ceil(seconds / kFrame - 1e-9));
        for (long i = 0; i < n; ++i) {
            director().mainLoop();
        }
    }

    void shot(const std::string& name) {
        // After a failure further pictures are skipped, so one message is printed and the loops in
        // run() stop.
        if (!m_ok) {
            return;
        }
        const std::string path = (std::filesystem::path(m_options.dir) / (name + ".png")).string();
        std::string error;
        // The callback is tested first, since calling an empty std::function throws; an unset one
        // counts as a failed picture.
        if (!m_options.shot || !m_options.shot(director().getRunningScene(), path, error)) {
            std::fprintf(stderr, "salon: cannot write %s: %s\n", path.c_str(),
                         m_options.shot ? error.c_str() : "no renderer to draw with");
            m_ok = false;
        }
    }

    // Half-way and a quarter of the way through something started in the frame before.
    void quarterAndHalf(const std::string& name, double seconds) {
        // For a one-second transition this is 15 frames, a picture, 15 more and a picture; the
        // caller must step through the remaining half.
        frames(seconds / 4.0);
        shot(name + "-25");
        frames(seconds / 4.0);
        shot(name + "-50");
    }

    static engine::Director& director() { return engine::Engine::current().director(); }

private:
    // A reference, so the options must outlive the Run.
    const TransitionDemo::Options& m_options;
    bool m_ok = true;
};

std::string numbered(const char* kind, std::size_t n, const std::string& name) {
    char number[8];
    // Two digits keep the files in list order when sorted by name: transition 3 becomes
    // transition-03-FadeDown.
    std::snprintf(number, sizeof number, "%02zu", n);
    return std::string(kind) + "-" + number + "-" + name;
}

} // namespace

const std::vector<std::string>& TransitionDemo::transitionNames() {
    // The index here is the number run() hands to presentView, so the order has to match the
    // numbering there; sorting or inserting would put the wrong names on pictures.
    static const std::vector<std::string> names = {"CrossFade",
                                                   "Fade",
                                                   "FadeBL",
                                                   "FadeDown",
                                                   "FadeTR",
                                                   "FadeUp",
                                                   "FlipAngular",
                                                   "FlipX",
                                                   "FlipY",
                                                   "JumpZoom",
                                                   "MoveInB",
                                                   "MoveInL",
                                                   "MoveInR",
                                                   "MoveInT",
                                                   "PageTurn",
                                                   "Progress",
                                                   "ProgressHorizontal",
                                                   "ProgressInOut",
                                                   "ProgressOutIn",
                                                   "ProgressRadialCCW",
                                                   "ProgressRadialCW",
                                                   "ProgressVertical",
                                                   "RotoZoom",
                                                   "ShrinkGrow",
                                                   "SlideInB",
                                                   "SlideInL",
                                                   "SlideInR",
                                                   "SlideInT",
                                                   "SplitCols",
                                                   "SplitRows",
                                                   "TurnOffTiles",
                                                   "ZoomFlipAngular",
                                                   "ZoomFlipX",
                                                   "ZoomFlipY"};
    return names;
}

const std::vector<std::string>& TransitionDemo::effectNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const Effect& e : effects()) {
            list.emplace_back(e.name);
        }
        return list;
    }();
    return names;
}

engine::Action* TransitionDemo::makeEffect(std::size_t n) {
    // Building the list only stores the factories; the one action asked for is created by make().
    const std::vector<Effect> list = effects();
    return n < list.size() ? list[n].make() : nullptr;
}

int TransitionDemo::run(const Options& options) {
    // Widened before multiplying, so large sides cannot overflow int. The product is compared, not
    // the sides: 3072 by 4096 passes, 4096 by 4096 (16,777,216) does not.
    if (static_cast<long long>(options.width) * options.height > kMaxFramePixels) {
        std::fprintf(stderr,
                     "salon: --demo-transitions draws frames of at most %lld pixels (4096x3072); "
                     "%dx%d is larger\n",
                     kMaxFramePixels, options.width, options.height);
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(options.dir, ec);
    if (ec) {
        std::fprintf(stderr, "salon: cannot make folder '%s': %s\n", options.dir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    engine::Platform platform;
    platform.assetPaths = options.assetPaths;
    engine::Engine eng(std::move(platform));
    eng.log().addSink([](const std::string&) {});
    // Seeded before launch, so random draws made while the screens are built already follow
    // options.seed.
    eng.random().seed(options.seed);
    resetHostEntry();
    // The new engine has no view yet, so this takes the launch path and puts up the splash.
    rendererInit(options.width, options.height);
    Run run(options);
    run.frames(kFrame);

    // From the title screen to the activity select screen and back, in turns.
    bool onTitle = false;
    // Makes the screen that is not showing and flips the flag: even-numbered transitions leave the
    // title screen, odd ones return to it.
    const auto next = [&onTitle] {
        const bool fromTitle = onTitle;
        onTitle = !onTitle;
        return fromTitle ? LevelScreen::scene() : HelloWorld::scene();
    };
    QelNavigation::presentView(HelloWorld::scene());
    run.frames(kSettle);
    onTitle = true;
    const std::vector<std::string>& names = transitionNames();
    for (std::size_t n = 0; n < names.size() && run.ok(); ++n) {
        QelNavigation::presentView(next(), static_cast<int>(n), kTransitionSeconds);
        run.frames(kFrame); // the switch to the transition
        run.quarterAndHalf(numbered("transition", n, names[n]), kTransitionSeconds);
        // Plays out the second half, then lets the new screen settle: 0.5 + 2.5 s, or 180 frames,
        // before the next transition leaves it.
        run.frames(kTransitionSeconds / 2.0 + kSettle);
    }

    // The effects run on the title screen. The 34 names bring the turns back to it, so this is for
    // an odd count, or for a failure that stopped the loop on the other screen.
    if (!onTitle) {
        QelNavigation::presentView(HelloWorld::scene());
        run.frames(kSettle);
    }
    const std::vector<Effect> list = effects();
    for (std::size_t n = 0; n < list.size() && run.ok(); ++n) {
        engine::Scene* scene = Run::director().getRunningScene();
        // The first child is taken as the screen's layer; a scene without children gets the action
        // itself.
        engine::Node* layer = scene->getChildren().empty() ? scene : scene->getChildren().front();
        layer->runAction(list[n].make());
        run.quarterAndHalf(numbered("effect", n, list[n].name), kEffectSeconds);
        // One frame past the end, so an effect has had its full time before the next starts: 30,
        // 30 and 61 frames for two seconds.
        run.frames(kEffectSeconds / 2.0 + kFrame);
    }
    eng.director().end();
    // The delegate is held in a static and would outlive eng, so it is dropped here.
    resetHostEntry();
    return run.ok() ? 0 : 1;
}
