#include "platform/sdl/SdlMessageBox.h"

#include <SDL.h>

#include <cstdio>

namespace engine {

namespace {

void present(const std::string& text, const std::string& title) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                                 nullptr) != 0) {
        // The engine's log belongs to the rendering thread; standard error is safe here.
        std::fprintf(stderr, "message box (not shown: %s): %s: %s\n", SDL_GetError(), title.c_str(),
                     text.c_str());
    }
}

} // namespace

SdlMessageBox::SdlMessageBox() : BackgroundMessageBox(present) {}

} // namespace engine
