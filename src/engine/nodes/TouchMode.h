#pragma once

namespace engine {

// How a touch-enabled layer registers: every phase as a set, or one touch at a time.
enum class TouchMode { AllAtOnce, OneByOne };

} // namespace engine
