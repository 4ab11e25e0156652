/*
 * Creates autoreleased touches and converts their stored view points to window points on each
 * call, so a location follows the design view current at that moment.
 */
#include "engine/touch/Touch.h"

#include "engine/core/DesignView.h"
#include "engine/core/EngineContext.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& viewPoint) {
    auto* touch = new Touch(id, viewPoint);
    touch->autorelease();
    return touch;
}

Vec2 Touch::getLocation() const {
    return EngineContext::current().designView().convertToGL(m_point);
}

Vec2 Touch::getPreviousLocation() const {
    return EngineContext::current().designView().convertToGL(m_previous);
}

} // namespace engine
