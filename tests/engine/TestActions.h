/*
 * Gives the engine tests an action whose progress can be watched: each update first appends to the
 * caller's vector, then calls an optional hook.
 */
#pragma once

#include "engine/actions/ActionInterval.h"

#include <functional>
#include <vector>

namespace salon::test {

// An interval action that records each progress value it is given.
class ProbeAction : public engine::ActionInterval {
public:
    // The record is borrowed and must outlive the action; null records nothing.
    static ProbeAction* create(float duration, std::vector<float>* record) {
        auto* a = new ProbeAction(duration, record);
        a->autorelease();
        return a;
    }
    void update(float t) override {
        if (m_record) {
            m_record->push_back(t);
        }
        if (onUpdate) {
            onUpdate(t);
        }
    }
    // The copy writes to the same record but does not take over onUpdate.
    ProbeAction* clone() const override { return create(m_duration, m_record); }

    std::function<void(float)> onUpdate;

private:
    ProbeAction(float duration, std::vector<float>* record)
        : ActionInterval(duration), m_record(record) {}
    std::vector<float>* m_record;
};

} // namespace salon::test
