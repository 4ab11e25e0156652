#pragma once

#include "engine/core/Ref.h"

#include <cstddef>

namespace engine {

namespace detail {
// One log line ("Assert failed: ...") for a handle used after its object went.
void reportExpiredWeakPtr();
} // namespace detail

// Non-owning pointer that knows when its object has been deleted: for a node a scene keeps
// while the node tree owns it. Where a plain pointer would dangle once the engine removes
// the node (a finished particle system removes itself), get() gives null, and `->` on such
// a handle says so in the log instead of touching freed memory. Rendering thread only.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* p) { attach(p); } // NOLINT(google-explicit-constructor): mirrors a raw pointer
    WeakPtr(const WeakPtr& o) { attach(o.m_p, o.m_flag); }
    WeakPtr& operator=(const WeakPtr& o) {
        if (this != &o) {
            detach();
            attach(o.m_p, o.m_flag);
        }
        return *this;
    }
    WeakPtr& operator=(T* p) {
        detach();
        attach(p);
        return *this;
    }
    ~WeakPtr() { detach(); }

    // The object; null when none was set or it has been deleted since.
    T* get() const { return m_flag && m_flag->alive ? m_p : nullptr; }
    // An object was set and has been deleted since.
    bool expired() const { return m_flag && !m_flag->alive; }
    explicit operator bool() const { return get() != nullptr; }
    // For code that relies on the object being there: an expired handle logs
    // "Assert failed: ..." and gives null.
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }

    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const U* p) const {
        return get() == p;
    }

private:
    void attach(T* p, Ref::WeakFlag* flag = nullptr) {
        m_p = p;
        m_flag = p ? (flag ? flag : p->weakFlag()) : nullptr;
        if (m_flag) {
            ++m_flag->handles;
        }
    }
    void detach() {
        if (m_flag && --m_flag->handles == 0 && !m_flag->alive) {
            delete m_flag;
        }
        m_p = nullptr;
        m_flag = nullptr;
    }
    T* checked() const {
        if (expired()) {
            detail::reportExpiredWeakPtr();
        }
        return get();
    }

    T* m_p = nullptr;
    Ref::WeakFlag* m_flag = nullptr;
};

} // namespace engine
