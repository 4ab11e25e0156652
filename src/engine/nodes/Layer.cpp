/*
 * Gives a node the window's size and keeps its touch registration in step with its time in the
 * running scene. onEnter registers and onExit unregisters; in between, setTouchEnabled does so
 * directly and the other touch setters go through refreshRegistration. m_registered records
 * whether a registration is in place.
 */
#include "engine/nodes/Layer.h"

#include "engine/core/DesignView.h"
#include "engine/core/EngineContext.h"
#include "engine/touch/TouchDispatcher.h"

namespace engine {

Layer::Layer() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    if (EngineContext::hasCurrent()) {
        setContentSize(EngineContext::current().designView().getWinSize());
    }
}

Layer* Layer::create() {
    auto* layer = new Layer();
    layer->autorelease();
    return layer;
}

bool Layer::onTouchBegan(Touch* touch) {
    (void)touch;
    return false;
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher& dispatcher = EngineContext::current().touchDispatcher();
    if (m_touchMode == TouchMode::OneByOne) {
        dispatcher.addTargetedDelegate(this, m_touchPriority, m_swallowsTouches);
    } else {
        dispatcher.addStandardDelegate(this, m_touchPriority);
    }
    m_registered = true;
}

void Layer::unregisterWithTouchDispatcher() {
    if (!m_registered) {
        return;
    }
    TouchDispatcher& dispatcher = EngineContext::current().touchDispatcher();
    // Both roles are removed whatever the mode, because setTouchMode has already stored the new
    // mode when it refreshes, while the registration was made under the old one.
    dispatcher.removeDelegate(static_cast<TargetedTouchHandler*>(this));
    dispatcher.removeDelegate(static_cast<SetTouchHandler*>(this));
    m_registered = false;
}

void Layer::refreshRegistration() {
    // An unregistered layer needs nothing here, as its next registration reads the new values.
    if (m_registered) {
        unregisterWithTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Layer::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) {
        return;
    }
    m_touchEnabled = enabled;
    // Outside the running scene only the flag changes; onEnter acts on it later.
    if (!isRunning()) {
        return;
    }
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterWithTouchDispatcher();
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (m_touchMode != mode) {
        m_touchMode = mode;
        refreshRegistration();
    }
}

void Layer::setTouchPriority(int priority) {
    if (m_touchPriority != priority) {
        m_touchPriority = priority;
        refreshRegistration();
    }
}

void Layer::setSwallowsTouches(bool swallows) {
    if (m_swallowsTouches != swallows) {
        m_swallowsTouches = swallows;
        refreshRegistration();
    }
}

void Layer::onEnter() {
    if (m_touchEnabled && !m_registered) {
        // Done before Node::onEnter walks the children, so this layer registers ahead of layers
        // entered below it.
        registerWithTouchDispatcher();
    }
    Node::onEnter();
}

void Layer::onExit() {
    unregisterWithTouchDispatcher();
    Node::onExit();
}

} // namespace engine
