#pragma once

#include "engine/Engine.h"
#include "engine/core/Geometry.h"
#include "engine/textures/Image.h"
#include "platform/sdl/OffscreenCanvas.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Node;
class Scene;
class Sprite;
class Texture2D;
} // namespace engine

namespace salon::render_test {

// An engine with no renderer of its own, a frame of the given size with the design
// resolution equal to it (or the one given), an offscreen canvas of the frame's size and
// a scratch asset folder for images a test writes.
class RenderFixture {
public:
    explicit RenderFixture(engine::Size frame = {768.f, 1024.f}, engine::Size design = {0.f, 0.f});
    ~RenderFixture();

    engine::Engine& engine() { return *m_engine; }
    engine::sdl::OffscreenCanvas& canvas() { return *m_canvas; }
    const std::filesystem::path& assetDir() const { return m_dir; }

    // A texture made in memory: pixel(x, y) gives RGBA (0xRRGGBBAA), y = 0 the top row.
    engine::Texture2D* texture(const std::string& key, int w, int h,
                               const std::function<std::uint32_t(int x, int y)>& pixel);
    engine::Texture2D* solid(const std::string& key, int w, int h, std::uint32_t rgba);
    // Writes such a picture as a PNG file into the asset folder.
    void writeImage(const std::string& file, int w, int h, std::uint32_t rgba);

    // Starts `scene` at once, so it is the running scene.
    void run(engine::Scene* scene);
    void frames(int n);
    // Draws the running scene into the canvas.
    engine::Image render();

private:
    std::filesystem::path m_dir;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<engine::sdl::OffscreenCanvas> m_canvas;
};

engine::Image makeImage(int w, int h, const std::function<std::uint32_t(int x, int y)>& pixel);

} // namespace salon::render_test
