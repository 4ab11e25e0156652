#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace engine {

void NotificationCenter::addObserver(Ref* observer, const std::string& name, Callback callback) {
    m_entries.push_back(std::make_shared<Entry>(Entry{observer, name, std::move(callback)}));
}

void NotificationCenter::removeObserver(Ref* observer, const std::string& name) {
    std::erase_if(m_entries, [&](const std::shared_ptr<Entry>& e) {
        if (e->observer == observer && e->name == name) {
            e->removed = true;
            return true;
        }
        return false;
    });
}

void NotificationCenter::removeAllObservers(Ref* observer) {
    std::erase_if(m_entries, [&](const std::shared_ptr<Entry>& e) {
        if (e->observer == observer) {
            e->removed = true;
            return true;
        }
        return false;
    });
}

void NotificationCenter::removeAll() {
    for (auto& e : m_entries) {
        e->removed = true;
    }
    m_entries.clear();
}

void NotificationCenter::post(const std::string& name, Ref* object) {
    // A callback may add or remove observers; the snapshot keeps each entry (and its
    // callback) alive while it runs, the flag skips entries removed meanwhile.
    const auto snapshot = m_entries;
    for (const auto& e : snapshot) {
        if (!e->removed && e->name == name) {
            e->callback(object);
        }
    }
}

std::size_t NotificationCenter::observerCount() const {
    return m_entries.size();
}

} // namespace engine
