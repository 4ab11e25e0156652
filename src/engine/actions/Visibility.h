#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Shows or hides the target, at once; the reverse does the opposite.
class Visibility : public ActionInstant {
public:
    // Autoreleased.
    static Visibility* create(bool visible);

    Visibility* clone() const override;
    Visibility* reverse() const override;
    void update(float t) override;
    bool showsTarget() const { return m_visible; }

protected:
    explicit Visibility(bool visible) : m_visible(visible) {}

private:
    bool m_visible;
};

// Under the names the game has always used.
struct Show {
    static Visibility* create() { return Visibility::create(true); }
};
struct Hide {
    static Visibility* create() { return Visibility::create(false); }
};

} // namespace engine
