/*
 * Keeps each message before looking for a journal, so one shown with neither a journal nor a
 * current engine is still recorded.
 */
#include "platform/headless/RecordingMessageBox.h"

#include "engine/Engine.h"

namespace engine {

void RecordingMessageBox::show(const std::string& text, const std::string& title) {
    m_messages.push_back({text, title});
    Journal* journal = m_journal;
    if (!journal && Engine::hasCurrent()) {
        journal = &Engine::current().journal();
    }
    if (journal) {
        journal->write("msgbox", {{"title", title}, {"text", text}});
    }
}

} // namespace engine
