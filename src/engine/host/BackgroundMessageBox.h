#pragma once

#include "engine/host/MessageBox.h"

#include <functional>
#include <memory>

namespace engine {

// A message box whose dialogs block whoever shows them (a native modal dialog, say): each
// message is handed to `present` on a thread of its own, one after another in the order
// shown, so `show` returns at once and the frame loop never waits for the player.
//
// The destructor does not wait for a dialog still open: the thread finishes that one,
// drops the messages behind it and ends by itself.
class BackgroundMessageBox : public MessageBox {
public:
    using Presenter = std::function<void(const std::string& text, const std::string& title)>;

    explicit BackgroundMessageBox(Presenter present);
    ~BackgroundMessageBox() override;
    BackgroundMessageBox(const BackgroundMessageBox&) = delete;
    BackgroundMessageBox& operator=(const BackgroundMessageBox&) = delete;

    void show(const std::string& text, const std::string& title) override;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

} // namespace engine
