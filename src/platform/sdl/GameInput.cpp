/*
 * Routes each translated input action to the director, the host's callbacks or the renderer, and
 * answers with what the caller has left to do. A single background flag ties the actions together:
 * it holds back touches and makes pause and resume alternate, however often the window reports
 * them.
 */
#include "platform/sdl/GameInput.h"

#include "engine/director/Director.h"
#include "engine/display/Renderer.h"

namespace engine::sdl {

GameInput::Outcome GameInput::apply(const InputAction& action, Director& director,
                                    Renderer& renderer) {
    switch (action.kind) {
    case InputAction::Kind::Touch:
        if (!m_background) {
            director.queueTouches(action.phase, {action.point});
        }
        return Outcome::Handled;
    case InputAction::Kind::BackKey:
        director.sendBackKey();
        return Outcome::Handled;
    case InputAction::Kind::HostCallback:
        // The callback is tested along with the name, so one the host left unset, or an unknown
        // name, does nothing and still counts as handled.
        if (action.name == "ScaleMyView" && m_host.scaleMyView) {
            m_host.scaleMyView(action.text);
        } else if (action.name == "AdAvailable" && m_host.adAvailable) {
            m_host.adAvailable();
        } else if (action.name == "AdVideoShown" && m_host.adVideoShown) {
            m_host.adVideoShown();
        }
        return Outcome::Handled;
    case InputAction::Kind::Background:
        // Losing focus and being minimised may both arrive for one pause; the flag lets only the
        // first reach the host.
        if (!m_background) {
            m_background = true;
            if (m_host.enterBackground) {
                m_host.enterBackground();
            }
        }
        return Outcome::Handled;
    case InputAction::Kind::Foreground:
        // Gaining focus without an earlier pause is no resume: the host isn't called and the
        // caller's clock isn't restarted.
        if (!m_background) {
            return Outcome::Handled;
        }
        m_background = false;
        if (m_host.enterForeground) {
            m_host.enterForeground();
        }
        return Outcome::Resumed;
    case InputAction::Kind::SurfaceReset:
        // Only one of the two runs, so a host with its own initialisation is responsible for the
        // renderer's device objects here.
        if (m_host.rendererInit) {
            m_host.rendererInit(m_frameWidth, m_frameHeight);
        } else {
            renderer.invalidateDeviceObjects();
        }
        return Outcome::SurfaceReset;
    case InputAction::Kind::Shot:
    case InputAction::Kind::Quit:
        break;
    }
    return Outcome::NotMine;
}

} // namespace engine::sdl
