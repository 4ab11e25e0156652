#pragma once

#include "engine/actions/FiniteTimeAction.h"

#include <cstddef>
#include <type_traits>
#include <vector>

// Collects the actions of a list written the way callers have always written it: one
// action after another, ending with a null entry. Everything from the first null on is
// ignored; a list without a null simply ends with its last argument.
class QelActionList {
public:
    template <class... Items>
    static std::vector<engine::FiniteTimeAction*> collect(Items... items) {
        std::vector<engine::FiniteTimeAction*> actions;
        bool ended = false;
        (add(actions, ended, items), ...);
        return actions;
    }

private:
    template <class Item>
    static void add(std::vector<engine::FiniteTimeAction*>& actions, bool& ended, Item item) {
        static_assert(std::is_null_pointer_v<Item> ||
                          std::is_convertible_v<Item, engine::FiniteTimeAction*>,
                      "an action list holds finite-time actions and a closing nullptr");
        if constexpr (std::is_null_pointer_v<Item>) {
            ended = true;
        } else {
            if (!item) {
                ended = true;
            }
            if (!ended) {
                actions.push_back(item);
            }
        }
    }
};
