#pragma once

#include "engine/core/Ref.h"

#include <cstddef>
#include <type_traits>
#include <vector>

// A small array of engine objects, made from a list written the way callers have always
// written it: one object after another, ending with a null entry. Everything from the
// first null on is ignored. The array retains its objects while it lives.
class QelArray : public engine::Ref {
public:
    // The array of the listed objects, released at the end of the frame unless retained;
    // null when the list is empty or its first entry is null.
    template <class... Items>
    static QelArray* setObjects(Items... items) {
        return fromList(collect<engine::Ref>(items...));
    }

    // The listed objects up to the first null, as T pointers (each entry must convert).
    template <class T, class... Items>
    static std::vector<T*> collect(Items... items) {
        std::vector<T*> objects;
        bool ended = false;
        (add<T>(objects, ended, items), ...);
        (void)ended; // an empty list reads nothing
        return objects;
    }

    std::size_t count() const { return m_objects.size(); }
    // Null past the end.
    engine::Ref* objectAtIndex(std::size_t index) const {
        return index < m_objects.size() ? m_objects[index].get() : nullptr;
    }

private:
    QelArray() = default;
    static QelArray* fromList(const std::vector<engine::Ref*>& objects);

    template <class T, class Item>
    static void add(std::vector<T*>& objects, bool& ended, Item item) {
        static_assert(std::is_null_pointer_v<Item> || std::is_convertible_v<Item, T*>,
                      "the list holds objects of the array's kind and a closing nullptr");
        if constexpr (std::is_null_pointer_v<Item>) {
            ended = true;
        } else {
            if (!item) {
                ended = true;
            }
            if (!ended) {
                objects.push_back(item);
            }
        }
    }

    std::vector<engine::RefPtr<engine::Ref>> m_objects;
};
