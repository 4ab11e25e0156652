/*
 * Creates autoreleased touches and converts their stored view points to window points through the
 * current director on each call, keeping no converted copy.
 */
#include "engine/touch/Touch.h"

#include "engine/Engine.h"
#include "engine/director/Director.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& viewPoint) {
    auto* touch = new Touch(id, viewPoint);
    touch->autorelease();
    return touch;
}

Vec2 Touch::getLocation() const {
    return Engine::current().director().convertToGL(m_point);
}

Vec2 Touch::getPreviousLocation() const {
    return Engine::current().director().convertToGL(m_previous);
}

} // namespace engine
