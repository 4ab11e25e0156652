#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// The window as the code below the director sees it: the design size in points and the
// way from view pixels to window points. The director is the one implementation.
class DesignView {
public:
    // The design size.
    virtual Size getWinSize() const = 0;
    // View (frame pixels, origin top-left) to window points (origin bottom-left).
    virtual Vec2 convertToGL(const Vec2& view) const = 0;

protected:
    DesignView() = default;
    DesignView(const DesignView&) = default;
    DesignView& operator=(const DesignView&) = default;
    ~DesignView() = default;
};

} // namespace engine
