#pragma once

#include "engine/host/MessageBox.h"

namespace engine::web {

// The message box of a browser page: a dialog drawn over the canvas with an OK button.
// `show` returns at once; the game goes on behind it, as with the desktop's dialogs.
// Messages shown while one is open queue behind it.
class PageMessageBox final : public MessageBox {
public:
    void show(const std::string& text, const std::string& title) override;
};

} // namespace engine::web
