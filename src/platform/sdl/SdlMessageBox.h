#pragma once

#include "engine/host/BackgroundMessageBox.h"

namespace engine {

// The desktop message box: SDL's simple information dialog. The dialog is modal and
// blocks its caller until dismissed, so it is shown on a thread of its own (see
// BackgroundMessageBox) and the frame loop keeps running behind it. No parent window is
// given: SDL may not be used on the window from another thread. When no dialog can be
// shown (a dummy video driver), the message is logged instead.
class SdlMessageBox final : public BackgroundMessageBox {
public:
    SdlMessageBox();
};

} // namespace engine
