/*
 * Sets up a complete engine for a drawing test, with its own scratch folder and offscreen canvas,
 * and turns generated pixels into textures or files. A test builds its scene from these textures,
 * hands it to run(), moves time with frames() and takes pictures with render(). Time and drawing
 * are separate: frames() does not draw into the canvas, and render() does not run the main loop.
 */
#include "RenderFixture.h"

#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/particles/PngEncoder.h"
#include "engine/textures/TextureCache.h"
#include "platform/sdl/PngWriter.h"

#include <atomic>
#include <unistd.h>

namespace salon::render_test {

// Calls pixel once per position, row by row from the top, and stores the colour's high byte first:
// 0x0ac81eff becomes the bytes 0a, c8, 1e, ff.
engine::Image makeImage(int w, int h, const std::function<std::uint32_t(int x, int y)>& pixel) {
    engine::Image image{w, h, {}};
    // The cast comes first so that the product is worked out in size_t and not in int.
    image.rgba.reserve(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = pixel(x, y);
            image.rgba.push_back(static_cast<std::uint8_t>(c >> 24));
            image.rgba.push_back(static_cast<std::uint8_t>(c >> 16));
            image.rgba.push_back(static_cast<std::uint8_t>(c >> 8));
            image.rgba.push_back(static_cast<std::uint8_t>(c));
        }
    }
    return image;
}

RenderFixture::RenderFixture(engine::Size frame, engine::Size design) {
    // The process id keeps parallel test programs apart, the counter keeps fixtures within one
    // program apart.
    static std::atomic<int> counter{0};
    m_dir = std::filesystem::temp_directory_path() /
            ("salon-render-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(m_dir);

    engine::Platform platform;
    platform.assetPaths = {m_dir.string()};
    m_engine = std::make_unique<engine::Engine>(std::move(platform));
    m_engine->log().addSink([](const std::string&) {});
    engine::Director& director = m_engine->director();
    director.setFrameSize(frame);
    // Only the width decides; the default of 0 by 0 means the design equals the frame.
    if (design.width <= 0.f) {
        design = frame;
    }
    director.setDesignResolutionSize(design.width, design.height,
                                     engine::ResolutionPolicy::ShowAll);
    m_canvas = std::make_unique<engine::sdl::OffscreenCanvas>(static_cast<int>(frame.width),
                                                              static_cast<int>(frame.height));
}

RenderFixture::~RenderFixture() {
    // Canvas and engine go before the folder, so neither is alive while its files are deleted.
    m_canvas.reset();
    m_engine.reset();
    // The error_code form does not throw, which a destructor must not do; a folder that cannot be
    // removed is left behind.
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
}

// The pixels are encoded as a PNG and given to the texture cache under the key, so they pass
// through the engine's own decoding.
engine::Texture2D* RenderFixture::texture(const std::string& key, int w, int h,
                                          const std::function<std::uint32_t(int, int)>& pixel) {
    const engine::Image image = makeImage(w, h, pixel);
    return m_engine->textureCache().addImageData(key,
                                                 engine::PngEncoder::encodeRgba(w, h, image.rgba));
}

engine::Texture2D* RenderFixture::solid(const std::string& key, int w, int h, std::uint32_t rgba) {
    return texture(key, w, h, [rgba](int, int) { return rgba; });
}

void RenderFixture::writeImage(const std::string& file, int w, int h, std::uint32_t rgba) {
    engine::sdl::PngWriter::write((m_dir / file).string(),
                                  makeImage(w, h, [rgba](int, int) { return rgba; }));
}

void RenderFixture::run(engine::Scene* scene) {
    m_engine->director().runWithScene(scene);
}

// Zero or a negative count does nothing.
void RenderFixture::frames(int n) {
    for (int i = 0; i < n; ++i) {
        m_engine->director().mainLoop();
    }
}

engine::Image RenderFixture::render() {
    return m_canvas->render(m_engine->director().getRunningScene());
}

} // namespace salon::render_test
