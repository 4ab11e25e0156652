#pragma once

#include "engine/particles/ParticleConfig.h"
#include "engine/render/BlendMode.h"

namespace engine {

// The blend mode closest to a GL source/destination factor pair. Textures hold straight
// (not premultiplied) alpha, so GL_ONE as the source factor is taken as the premultiplied
// spelling of the same blend: 1/771 blends like 770/771, 1/1 adds like 770/1. Pairs the
// modes cannot express fall back to ordinary alpha blending.
BlendMode blendModeOf(const BlendFunc& func);

} // namespace engine
