#pragma once

#include <string>

namespace engine {

// A message for the player with a title. Must not block the frame loop.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const std::string& text, const std::string& title) = 0;
};

} // namespace engine
