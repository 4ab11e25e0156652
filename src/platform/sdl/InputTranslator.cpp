/*
 * Maps each SDL event to zero or more input actions, with positions in frame pixels. The public
 * entry passes the event through a switch on its type, then records where the touches in the
 * result were, so that losing the window can end every held pointer at its last position. The
 * mouse flag, the finger table and those positions describe the same set of held pointers and have
 * to change together, so events must be fed in the order SDL delivered them.
 */
#include "platform/sdl/InputTranslator.h"

#include <algorithm>
#include <set>

namespace engine::sdl {

namespace {

// Touch-screen fingers are numbered from one above this, so the mouse shares their id space
// without a clash.
constexpr int kMouseFinger = 0;

InputAction touch(TouchPhase phase, int id, Vec2 view) {
    InputAction a;
    a.kind = InputAction::Kind::Touch;
    a.phase = phase;
    a.point = {id, view};
    return a;
}

InputAction simple(InputAction::Kind kind) {
    InputAction a;
    a.kind = kind;
    return a;
}

InputAction host(const char* name, const char* text = "") {
    InputAction a;
    a.kind = InputAction::Kind::HostCallback;
    a.name = name;
    a.text = text;
    return a;
}

} // namespace

// Both window sides are kept at 1 or more because fromWindow divides by them.
InputTranslator::InputTranslator(Size frame, int windowWidth, int windowHeight)
    : m_frame(frame), m_windowW(std::max(1, windowWidth)), m_windowH(std::max(1, windowHeight)) {}

void InputTranslator::setWindowSize(int width, int height) {
    m_windowW = std::max(1, width);
    m_windowH = std::max(1, height);
}

const char* InputTranslator::keyHelp() {
    return "  mouse / touch    the player's finger (each touch-screen finger is one)\n"
           "  Escape, Backspace, Android back   the back key\n"
           "  F1               host screen fit 89 (picture squeezed to 91 %)\n"
           "  F2               host screen fit 99 (picture at 101 %)\n"
           "  F3               host: an ad is available\n"
           "  F4               host: the ad video was shown\n"
           "  F12              save a picture of the frame in the --shots folder\n";
}

// Each axis is scaled on its own: with a frame 640 wide in a window 320 wide, x = 100 becomes 200.
// Nothing is clamped, so a drag that leaves the window gives a point outside the frame.
Vec2 InputTranslator::fromWindow(float x, float y) const {
    return {x * m_frame.width / static_cast<float>(m_windowW),
            y * m_frame.height / static_cast<float>(m_windowH)};
}

// SDL reports touches as fractions of the window, so its pixel size plays no part here. On a frame
// 640 wide 0.5 gives 320, and 1.2 is clamped to give 640.
Vec2 InputTranslator::fromNormalised(float x, float y) const {
    return {std::clamp(x, 0.f, 1.f) * m_frame.width, std::clamp(y, 0.f, 1.f) * m_frame.height};
}

// A finger already in the table keeps its id. An unknown one gets -1 unless `allocate` is set,
// which only the down event does, so a stray motion or release cannot start a touch.
int InputTranslator::fingerId(SDL_FingerID finger, bool allocate) {
    if (auto it = m_fingers.find(finger); it != m_fingers.end()) {
        return it->second;
    }
    if (!allocate) {
        return -1;
    }
    std::set<int> used;
    for (const auto& [sdlId, id] : m_fingers) {
        used.insert(id);
    }
    // With ids 1 and 3 taken the search stops at 2.
    int id = kMouseFinger + 1;
    while (used.count(id)) {
        ++id;
    }
    m_fingers[finger] = id;
    return id;
}

std::vector<InputAction> InputTranslator::translate(const SDL_Event& event) {
    std::vector<InputAction> out = translateEvent(event);
    for (const InputAction& a : out) {
        if (a.kind != InputAction::Kind::Touch) {
            continue;
        }
        // The position of an ended touch is dropped. After a window loss the map is already empty
        // and the erase does nothing.
        if (a.phase == TouchPhase::Ended || a.phase == TouchPhase::Cancelled) {
            m_last.erase(a.point.id);
        } else {
            m_last[a.point.id] = a.point.view;
        }
    }
    return out;
}

std::vector<InputAction> InputTranslator::translateEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return {simple(InputAction::Kind::Quit)};
    case SDL_MOUSEBUTTONDOWN:
        // A press while the button is held is ignored, so each Began of the mouse is followed by
        // one Ended or Cancelled before the next.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
            m_mouseDown) {
            return {};
        }
        m_mouseDown = true;
        return {touch(
            TouchPhase::Began, kMouseFinger,
            fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)))};
    case SDL_MOUSEMOTION:
        // Motion with no button held is hovering, which has no touch equivalent.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown) {
            return {};
        }
        return {touch(
            TouchPhase::Moved, kMouseFinger,
            fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)))};
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
            !m_mouseDown) {
            return {};
        }
        m_mouseDown = false;
        return {touch(
            TouchPhase::Ended, kMouseFinger,
            fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)))};
    case SDL_FINGERDOWN:
        return {touch(TouchPhase::Began, fingerId(event.tfinger.fingerId, true),
                      fromNormalised(event.tfinger.x, event.tfinger.y))};
    case SDL_FINGERMOTION: {
        const int id = fingerId(event.tfinger.fingerId, false);
        if (id < 0) {
            return {};
        }
        return {touch(TouchPhase::Moved, id, fromNormalised(event.tfinger.x, event.tfinger.y))};
    }
    case SDL_FINGERUP: {
        const int id = fingerId(event.tfinger.fingerId, false);
        if (id < 0) {
            return {};
        }
        // The id was read above; erasing the entry frees that number for the next finger.
        m_fingers.erase(event.tfinger.fingerId);
        return {touch(TouchPhase::Ended, id, fromNormalised(event.tfinger.x, event.tfinger.y))};
    }
    case SDL_KEYDOWN:
        return key(event.key);
    case SDL_WINDOWEVENT:
        return window(event.window);
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        return {simple(InputAction::Kind::SurfaceReset)};
    default:
        return {};
    }
}

std::vector<InputAction> InputTranslator::key(const SDL_KeyboardEvent& key) {
    // Auto-repeat of a held key would otherwise send the back key or a host callback over and
    // over.
    if (key.repeat) {
        return {};
    }
    switch (key.keysym.scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_BACKSPACE:
    case SDL_SCANCODE_AC_BACK:
        return {simple(InputAction::Kind::BackKey)};
    case SDL_SCANCODE_F1:
        return {host("ScaleMyView", "89")};
    case SDL_SCANCODE_F2:
        return {host("ScaleMyView", "99")};
    case SDL_SCANCODE_F3:
        return {host("AdAvailable")};
    case SDL_SCANCODE_F4:
        return {host("AdVideoShown")};
    case SDL_SCANCODE_F12:
        return {simple(InputAction::Kind::Shot)};
    default:
        return {};
    }
}

std::vector<InputAction> InputTranslator::window(const SDL_WindowEvent& window) {
    switch (window.event) {
    // One minimise can raise several of these events. Pointers are cancelled at the first, but
    // each one yields a Background action.
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: {
        // A finger or button held while the window goes away never comes up here.
        std::vector<InputAction> out;
        if (m_mouseDown) {
            // The entry exists because translate() stored it when the pointer's Began went out.
            out.push_back(touch(TouchPhase::Cancelled, kMouseFinger, m_last[kMouseFinger]));
            m_mouseDown = false;
        }
        for (const auto& [sdlId, id] : m_fingers) {
            out.push_back(touch(TouchPhase::Cancelled, id, m_last[id]));
        }
        // Later motion or release events of these fingers now find no id and are dropped.
        m_fingers.clear();
        m_last.clear();
        // Added last, so the game sees its touches cancelled before it goes to the background.
        out.push_back(simple(InputAction::Kind::Background));
        return out;
    }
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        return {simple(InputAction::Kind::Foreground)};
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        setWindowSize(window.data1, window.data2);
        return {};
    default:
        return {};
    }
}

} // namespace engine::sdl
