#pragma once

#include "engine/grid/Flip3D.h"

namespace engine {

// The picture turns over about its vertical centre line, half a turn, ending on its back.
class FlipX3D : public Flip3D {
public:
    // Autoreleased.
    static FlipX3D* create(float duration);

    FlipX3D* clone() const override;

protected:
    explicit FlipX3D(float duration);
};

} // namespace engine
