#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

// One finger. Locations in view coordinates are frame pixels with the origin at the top
// left; getLocation() gives window points (origin bottom-left) through the director.
class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& viewPoint);

    int id() const { return m_id; }
    Vec2 getLocationInView() const { return m_point; }
    Vec2 getPreviousLocationInView() const { return m_previous; }
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    // Window points moved since the previous phase.
    Vec2 getDelta() const { return getLocation() - getPreviousLocation(); }

    // The previous location becomes the current one.
    void moveTo(const Vec2& viewPoint) {
        m_previous = m_point;
        m_point = viewPoint;
    }

private:
    Touch(int id, const Vec2& viewPoint) : m_id(id), m_point(viewPoint), m_previous(viewPoint) {}

    int m_id;
    Vec2 m_point;
    Vec2 m_previous;
};

} // namespace engine
