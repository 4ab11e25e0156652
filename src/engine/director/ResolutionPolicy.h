#pragma once

namespace engine {

// How the design area maps onto the frame. ShowAll: the whole design area visible, aspect
// kept, letter-boxed and centred.
enum class ResolutionPolicy { ShowAll };

} // namespace engine
