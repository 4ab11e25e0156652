#pragma once

#include "engine/nodes/Node.h"
#include "engine/nodes/TouchMode.h"
#include "engine/touch/SetTouchHandler.h"
#include "engine/touch/TargetedTouchHandler.h"

namespace engine {

// A full-screen node that can take touches and the back key. Content size = window size,
// anchor (0.5, 0.5), position (0, 0) naming its bottom-left corner
// (ignoreAnchorPointForPosition), so scaling happens about the centre.
//
// With touch enabled, the layer registers with the touch dispatcher while it is in the
// running scene: in AllAtOnce mode (the default) as a set handler getting
// onTouches*(); in OneByOne mode as a targeted handler getting onTouch*() with its
// priority (default 0) and swallow flag (default true).
class Layer : public Node, public TargetedTouchHandler, public SetTouchHandler {
public:
    static Layer* create();

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return m_touchMode; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return m_swallowsTouches; }
    // A keypad-enabled layer in the running scene gets onBackKey().
    void setKeypadEnabled(bool enabled) { m_keypadEnabled = enabled; }
    bool isKeypadEnabled() const { return m_keypadEnabled; }

    // Single-touch callbacks (OneByOne). The default refuses every touch.
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override { (void)touch; }
    void onTouchEnded(Touch* touch) override { (void)touch; }
    void onTouchCancelled(Touch* touch) override { (void)touch; }
    // Set callbacks (AllAtOnce).
    void onTouchesBegan(const std::vector<Touch*>& touches) override { (void)touches; }
    void onTouchesMoved(const std::vector<Touch*>& touches) override { (void)touches; }
    void onTouchesEnded(const std::vector<Touch*>& touches) override { (void)touches; }
    void onTouchesCancelled(const std::vector<Touch*>& touches) override { (void)touches; }
    virtual void onBackKey() {}

    void onEnter() override;
    void onExit() override;

    const char* typeName() const override { return "Layer"; }

protected:
    Layer();

    // Registers with the dispatcher as the mode says; menus override the defaults only
    // through priority and swallow flag.
    virtual void registerWithTouchDispatcher();
    void unregisterWithTouchDispatcher();

private:
    // Re-registers when a setting changes while registered.
    void refreshRegistration();

    TouchMode m_touchMode = TouchMode::AllAtOnce;
    int m_touchPriority = 0;
    bool m_swallowsTouches = true;
    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
    bool m_registered = false;
};

} // namespace engine
