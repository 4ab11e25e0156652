/*
 * Assembles an engine from headless parts and turns test steps into queued input followed by
 * frames. Touches go from design points to window points to view points, enter the director's
 * queue and are handled in the frame run next, so a caller can check results once a call returns.
 * The constructor wires log, journal and audio before a scene can start, so that early output is
 * captured too.
 */
#include "support/Harness.h"

#include "engine/core/AssetPaths.h"
#include "engine/nodes/Sprite.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/RecordingAudioEngine.h"
#include "platform/headless/VirtualClock.h"

#include <cmath>

namespace salon::test {

Harness::Harness(engine::Size window, std::vector<std::string> extraAssetDirs) {
    std::vector<std::string> paths = std::move(extraAssetDirs);
    paths.emplace_back(SALON_TEST_ASSETS);
    engine::Platform platform = engine::HeadlessPlatform::create(paths);
    auto audio = std::make_unique<engine::RecordingAudioEngine>();
    // Kept before the move: the platform and then the engine own the audio object, so this plain
    // pointer is good only while m_engine lives.
    m_audio = audio.get();
    platform.audio = std::move(audio);
    m_engine = std::make_unique<engine::Engine>(std::move(platform));
    m_engine->log().addSink([this](const std::string& line) { m_log.push_back(line); });
    m_engine->journal().attach(&m_journal);
    m_audio->setJournal(&m_engine->journal());
    m_audio->setResolver(
        [this](const std::string& file) { return m_engine->assetPaths().fullPath(file); });
    director().setFrameSize(window);
    director().attachView();
}

Harness::~Harness() {
    // The engine goes first, while m_log and m_journal, which it writes to, still exist.
    m_engine.reset();
}

engine::Director& Harness::director() {
    return m_engine->director();
}

void Harness::runScene(engine::Scene* scene) {
    director().runWithScene(scene);
}

engine::Scene* Harness::runningScene() {
    return director().getRunningScene();
}

void Harness::stepFrames(unsigned frames) {
    engine::VirtualClock(director()).stepFrames(frames);
}

void Harness::stepSeconds(double seconds) {
    engine::VirtualClock(director()).stepSeconds(seconds);
}

engine::Vec2 Harness::toWindow(float x, float y) const {
    // Asks the director each time, so the scale follows the size it reports. In a 1536 by 1024
    // window, design point 400, 120 becomes 800, 120.
    const engine::Size win = m_engine->director().getWinSize();
    return {win.width / 768.f * x, win.height / 1024.f * y};
}

engine::Vec2 Harness::toView(float x, float y) {
    return director().convertToUI(toWindow(x, y));
}

engine::Vec2 Harness::toDesign(engine::Vec2 window) const {
    const engine::Size win = m_engine->director().getWinSize();
    return {window.x / (win.width / 768.f), window.y / (win.height / 1024.f)};
}

void Harness::touchAt(engine::TouchPhase phase, engine::Vec2 window, int finger) {
    director().queueTouches(phase, {engine::TouchPoint{finger, director().convertToUI(window)}});
    stepFrames(1);
}

void Harness::queue(engine::TouchPhase phase, float x, float y, int finger) {
    touchAt(phase, toWindow(x, y), finger);
}

void Harness::touchDown(float x, float y, int finger) {
    queue(engine::TouchPhase::Began, x, y, finger);
}

void Harness::touchMove(float x, float y, int finger) {
    queue(engine::TouchPhase::Moved, x, y, finger);
}

void Harness::touchUp(float x, float y, int finger) {
    queue(engine::TouchPhase::Ended, x, y, finger);
}

void Harness::touchCancel(float x, float y, int finger) {
    queue(engine::TouchPhase::Cancelled, x, y, finger);
}

void Harness::tap(float x, float y) {
    touchDown(x, y);
    touchUp(x, y);
}

void Harness::drag(engine::Vec2 from, engine::Vec2 to, double seconds, unsigned steps) {
    touchDown(from.x, from.y);
    // With no steps the loop would send no move and let no time pass.
    if (steps == 0) {
        steps = 1;
    }
    // For 30 frames and 10 steps, the moves come 3 frames apart. For 3 frames and 10 steps, the
    // minimum of one frame each wins and the moves take 10. The frames of the down and the up come
    // on top.
    const std::uint64_t total = engine::VirtualClock::framesFor(seconds);
    std::uint64_t done = 0;
    for (unsigned i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const engine::Vec2 p = from + (to - from) * t;
        // Queued directly, because touchMove would run a frame of its own and upset the spacing.
        director().queueTouches(engine::TouchPhase::Moved,
                                {engine::TouchPoint{0, toView(p.x, p.y)}});
        // Spread the frames so the last move lands at `seconds`; at least one per move.
        const std::uint64_t until = std::max<std::uint64_t>(done + 1, total * i / steps);
        stepFrames(static_cast<unsigned>(until - done));
        done = until;
    }
    touchUp(to.x, to.y);
}

void Harness::back() {
    director().sendBackKey();
    stepFrames(1);
}

std::vector<engine::Node*> Harness::findAll(const std::function<bool(engine::Node*)>& match) {
    std::vector<engine::Node*> found;
    // Children with negative z are visited before the node and the rest after it, which gives
    // drawing order only if the list is sorted by z. For z of -1, 0 and 2: the first child, the
    // node, then the other two.
    const std::function<void(engine::Node*)> visit = [&](engine::Node* node) {
        const auto& children = node->getChildren();
        std::size_t i = 0;
        for (; i < children.size() && children[i]->getZOrder() < 0; ++i) {
            visit(children[i]);
        }
        if (match(node)) {
            found.push_back(node);
        }
        for (; i < children.size(); ++i) {
            visit(children[i]);
        }
    };
    if (engine::Scene* scene = runningScene()) {
        visit(scene);
    }
    return found;
}

engine::Node* Harness::findByImage(const std::string& file) {
    const auto found = findAll([&](engine::Node* n) {
        const auto* sprite = dynamic_cast<engine::Sprite*>(n);
        return sprite && sprite->imageFile() == file;
    });
    // The first match is the one drawn earliest, so it may lie behind others with the same image.
    return found.empty() ? nullptr : found.front();
}

engine::Node* Harness::findByTag(int tag) {
    const auto found = findAll([tag](engine::Node* n) { return n->getTag() == tag; });
    return found.empty() ? nullptr : found.front();
}

std::vector<std::string> Harness::warnings() const {
    std::vector<std::string> out;
    for (const std::string& line : m_log) {
        // Searching backwards from position 0 matches only a line that starts with the prefix.
        if (line.rfind("warning: ", 0) == 0) {
            out.push_back(line);
        }
    }
    return out;
}

} // namespace salon::test
