#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Ref;

// Broadcasts named events to observers, on the rendering thread. Observers are not
// retained: an observer must remove itself before it goes away.
class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    // One observer may watch several names; adding the same (observer, name) twice
    // registers it twice.
    void addObserver(Ref* observer, const std::string& name, Callback callback);
    void removeObserver(Ref* observer, const std::string& name);
    void removeAllObservers(Ref* observer);
    void removeAll();

    // Calls the observers of `name` in the order they were added. An observer removed
    // during the post is not called after its removal; one added during it waits for
    // the next post.
    void post(const std::string& name, Ref* object = nullptr);

    std::size_t observerCount() const;

private:
    struct Entry {
        Ref* observer;
        std::string name;
        Callback callback;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> m_entries;
};

} // namespace engine
