#pragma once

#include <cstdint>

namespace engine {

// How a drawn pixel (s, its alpha sa) is composed with the one under it (d, da):
//   Blend: rgb = s * sa + d * (1 - sa), a = sa + da * (1 - sa)
//   Add:   rgb = min(s * sa + d, 1),    a = da
//   Mod:   rgb = s * d,                 a = da
//   Mul:   rgb = s * d + d * (1 - sa),  a = da
//   None:  the source as it is.
enum class BlendMode : std::uint8_t { None, Blend, Add, Mod, Mul };

} // namespace engine
