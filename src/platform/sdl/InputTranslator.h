#pragma once

#include "engine/core/Geometry.h"
#include "engine/touch/TouchPhase.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine::sdl {

// What one window event means to the game.
struct InputAction {
    enum class Kind {
        Touch,        // `phase` of finger `point.id` at `point.view` (frame pixels, y down)
        BackKey,      // Escape, Backspace or the Android back key
        HostCallback, // one of the host's callbacks, by name, with `text`
        Shot,         // save a picture of the current frame
        Background,   // focus lost or minimised
        Foreground,   // focus back or restored
        SurfaceReset, // the render device or its targets were lost
        Quit,
    };
    Kind kind = Kind::Quit;
    TouchPhase phase = TouchPhase::Began;
    TouchPoint point;
    std::string name; // host callback: "ScaleMyView", "AdAvailable", "AdVideoShown"
    std::string text; // its argument
};

// Turns SDL events into game input. The left mouse button is finger 0 while held; each
// touch-screen finger gets the smallest free id from 1 on for as long as it is down.
// Mouse events that SDL made up from touches are dropped (each finger already counts
// once); the front end also switches their synthesis off. Window positions are scaled from
// the window's size to the frame's, since the window may show the frame smaller.
class InputTranslator {
public:
    InputTranslator(Size frame, int windowWidth, int windowHeight);

    void setWindowSize(int width, int height);
    std::vector<InputAction> translate(const SDL_Event& event);

    // The keys, for --help.
    static const char* keyHelp();

private:
    std::vector<InputAction> translateEvent(const SDL_Event& event);
    Vec2 fromWindow(float x, float y) const;
    Vec2 fromNormalised(float x, float y) const;
    int fingerId(SDL_FingerID finger, bool allocate);
    std::vector<InputAction> key(const SDL_KeyboardEvent& key);
    std::vector<InputAction> window(const SDL_WindowEvent& window);

    Size m_frame;
    int m_windowW;
    int m_windowH;
    bool m_mouseDown = false;
    std::map<SDL_FingerID, int> m_fingers;
    // Where each pointer down was last seen, so a cancel can name it.
    std::map<int, Vec2> m_last;
};

} // namespace engine::sdl
