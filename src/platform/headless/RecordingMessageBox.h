#pragma once

#include "engine/host/MessageBox.h"

#include <string>
#include <vector>

namespace engine {

class Journal;

// The message box of headless runs and tests: shows nothing, keeps every message in order
// and writes a `msgbox` event (title, text) to the journal. `journal` may be null: the
// current engine's is used then.
class RecordingMessageBox final : public MessageBox {
public:
    struct Message {
        std::string text;
        std::string title;
        bool operator==(const Message&) const = default;
    };

    explicit RecordingMessageBox(Journal* journal = nullptr) : m_journal(journal) {}

    void show(const std::string& text, const std::string& title) override;

    const std::vector<Message>& messages() const { return m_messages; }
    void clear() { m_messages.clear(); }

private:
    Journal* m_journal;
    std::vector<Message> m_messages;
};

} // namespace engine
