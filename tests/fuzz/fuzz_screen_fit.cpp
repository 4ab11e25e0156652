// The host's screen-fit text on arbitrary bytes, through the whole callback: the running
// scene is fitted and the animation run to its end. Never a crash or undefined behaviour,
// and whatever the host sent, the scene keeps a finite scale within the documented range.
#include "base/SharedState.h"
#include "engine/Engine.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "host/demoClass.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/VirtualClock.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

void require(bool ok) {
    if (!ok) {
        std::abort();
    }
}

engine::Engine& engineForFuzzing() {
    static std::unique_ptr<engine::Engine> engine = [] {
        auto e = std::make_unique<engine::Engine>(engine::HeadlessPlatform::create({}));
        e->log().addSink([](const std::string&) {});
        e->director().setFrameSize({768, 1024});
        e->director().attachView();
        return e;
    }();
    return *engine;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& e = engineForFuzzing();
    engine::Director& director = e.director();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::Sprite::create("no-such-picture.png"));
    director.replaceScene(scene);
    engine::VirtualClock(director).stepFrames(1);

    const std::string text(reinterpret_cast<const char*>(data), size);
    const int n = demoClass::parseScaleValue(text);
    demoClass::ScaleMyView(text);
    require(ScalePixels >= demoClass::kMinScaleValue + 1.f &&
            ScalePixels <= demoClass::kMaxScaleValue + 1.f);
    require(n >= demoClass::kMinScaleValue && n <= demoClass::kMaxScaleValue
                ? ScalePixels == static_cast<float>(n + 1)
                : true);
    engine::VirtualClock(director).stepFrames(32);
    const float sy = director.getRunningScene()->getScaleY();
    require(std::isfinite(sy) && std::fabs(sy) <= 2.02f);
    return 0;
}
