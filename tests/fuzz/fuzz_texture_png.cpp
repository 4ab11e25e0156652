// PNG pictures through the texture cache as the game loads them, from a file: arbitrary
// bytes never crash, hang or allocate past the limits; a picture that loads has sides of
// 1 to ImageDecoder::kMaxSide and all its pixels, and one that does not leaves one warning.
#include "engine/Engine.h"
#include "engine/core/AssetPaths.h"
#include "engine/textures/ImageDecoder.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

void require(bool ok) {
    if (!ok) {
        std::abort();
    }
}

struct Setup {
    std::unique_ptr<engine::Engine> engine;
    std::filesystem::path dir;
    engine::AssetPaths paths;
};

Setup& setup() {
    static Setup s = [] {
        Setup made;
        made.engine = std::make_unique<engine::Engine>(engine::Platform{});
        made.dir = std::filesystem::temp_directory_path() /
                   ("salon-fuzz-png-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made.dir);
        made.paths.addPath(made.dir.string());
        return made;
    }();
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup& s = setup();
    {
        std::ofstream out(s.dir / "fuzz.png", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    int warnings = 0;
    const int sink = s.engine->log().addSink([&warnings](const std::string&) { ++warnings; });
    // A cache of its own per input: what one input left must not help or hide the next.
    engine::TextureCache cache(s.paths);
    const engine::Texture2D* texture = cache.addImage("fuzz.png");
    cache.addImage("fuzz.png");
    s.engine->log().removeSink(sink);
    if (texture) {
        require(texture->width() >= 1 && texture->width() <= engine::ImageDecoder::kMaxSide);
        require(texture->height() >= 1 && texture->height() <= engine::ImageDecoder::kMaxSide);
        require(texture->pixels().size() ==
                static_cast<std::size_t>(texture->width()) * texture->height() * 4);
        require(warnings == 0);
    } else {
        require(warnings == 1);
    }
    return 0;
}
