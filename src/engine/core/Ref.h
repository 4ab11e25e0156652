#pragma once

#include <vector>

namespace engine {

// Intrusive reference count. A new object starts with one reference; `create`
// factories hand that reference to the engine's release pool (`autorelease`), so
// an object nobody retains is deleted at the end of the frame. Parents retain
// children; actions, timers and HTTP requests retain their targets while they
// can still run.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++m_refCount; }
    // Deletes the object when the last reference goes.
    void release();
    // Queues one release for the end of the current frame; returns this.
    Ref* autorelease();
    unsigned refCount() const { return m_refCount; }

    // What weak handles (WeakPtr) share with the object: cleared when it is deleted, freed
    // by whichever of the two goes last. Made on the first handle; rendering thread only.
    struct WeakFlag {
        bool alive = true;
        unsigned handles = 0;
    };
    WeakFlag* weakFlag();

protected:
    Ref() = default;
    virtual ~Ref();

private:
    unsigned m_refCount = 1;
    WeakFlag* m_weak = nullptr;
};

// The body of a `create` factory: hands the new object's reference to the release pool
// and returns the object as its own type.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// Objects waiting for their deferred release. Drained once per frame, after drawing.
class ReleasePool {
public:
    ReleasePool() = default;
    ReleasePool(const ReleasePool&) = delete;
    ReleasePool& operator=(const ReleasePool&) = delete;
    ~ReleasePool();

    void add(Ref* object);
    // Releases everything queued so far; objects queued while draining wait for the next drain.
    void drain();
    std::size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
};

// Strong pointer for engine-side code that must keep an object alive.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : m_p(p) { // NOLINT(google-explicit-constructor): mirrors a raw pointer
        if (m_p) {
            m_p->retain();
        }
    }
    RefPtr(const RefPtr& o) : RefPtr(o.m_p) {}
    RefPtr(RefPtr&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(m_p, o.m_p);
        return *this;
    }
    ~RefPtr() {
        if (m_p) {
            m_p->release();
        }
    }

    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    bool operator==(const RefPtr& o) const { return m_p == o.m_p; }

private:
    T* m_p = nullptr;
};

} // namespace engine
