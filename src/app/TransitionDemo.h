#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Action;
class Scene;
} // namespace engine

// `salon --headless --demo-transitions DIR`: pictures of every scene transition of
// QelNavigation::presentView and every grid effect of the toolkit, each at a quarter and
// at half of its time, for a contact sheet (scripts/contact-sheet.py).
//
// The game starts on the virtual clock as on a phone; each transition goes from the
// title screen to the activity select screen (or back), once the screen it leaves has
// played its opening, and each grid effect runs on the title screen's layer. Files are
// DIR/transition-NN-Name-PP.png and DIR/effect-NN-Name-PP.png, with NN the transition's
// number (or the effect's place in the toolkit's list) and PP 25 or 50 percent.
class TransitionDemo {
public:
    // Draws `scene` as it stands into a PNG file at `path`; false with `error` set when it
    // could not.
    using Shot =
        std::function<bool(engine::Scene* scene, const std::string& path, std::string& error)>;

    struct Options {
        std::string dir;
        int width = 768;
        int height = 1024;
        std::vector<std::string> assetPaths;
        std::uint32_t seed = 1;
        Shot shot;
    };

    // Runs the whole demo in an engine of its own; returns the process exit status: 0, 1
    // with a message on standard error when the folder or a picture cannot be written, 2
    // (nothing drawn) when the frame is over kMaxFramePixels.
    static int run(const Options& options);

    // Names of the transitions by number, and of the grid effects in the toolkit's order.
    static const std::vector<std::string>& transitionNames();
    static const std::vector<std::string>& effectNames();
    // Grid effect `n` (of effectNames) as the demo runs it on the title screen's layer,
    // lasting kEffectSeconds; null past the list.
    static engine::Action* makeEffect(std::size_t n);

    // The largest frame the demo draws: 4096 by 3072 either way round. SDL's software
    // renderer, which draws the transitions' offscreen pictures, crashes filling a frame of
    // about 4096 by 4096.
    static constexpr long long kMaxFramePixels = 4096LL * 3072LL;

    static constexpr float kTransitionSeconds = 1.f;
    static constexpr float kEffectSeconds = 2.f;
};
