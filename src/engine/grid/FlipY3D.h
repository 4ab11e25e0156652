#pragma once

#include "engine/grid/Flip3D.h"

namespace engine {

// The picture turns over about its horizontal centre line, half a turn, ending on its back.
class FlipY3D : public Flip3D {
public:
    // Autoreleased.
    static FlipY3D* create(float duration);

    FlipY3D* clone() const override;

protected:
    explicit FlipY3D(float duration);
};

} // namespace engine
