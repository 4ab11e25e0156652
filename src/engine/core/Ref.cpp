#include "engine/core/Ref.h"

#include "engine/core/EngineContext.h"

#include <cassert>

namespace engine {

Ref::~Ref() {
    if (m_weak) {
        m_weak->alive = false;
        if (m_weak->handles == 0) {
            delete m_weak;
        }
    }
}

Ref::WeakFlag* Ref::weakFlag() {
    if (!m_weak) {
        m_weak = new WeakFlag;
    }
    return m_weak;
}

void Ref::release() {
    assert(m_refCount > 0);
    if (--m_refCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    // Without an engine there is no frame end; the caller keeps the reference.
    if (EngineContext::hasCurrent()) {
        EngineContext::current().releasePool().add(this);
    }
    return this;
}

ReleasePool::~ReleasePool() {
    drain();
}

void ReleasePool::add(Ref* object) {
    m_objects.push_back(object);
}

void ReleasePool::drain() {
    // Releasing may delete objects whose destructors autorelease others; those wait.
    std::vector<Ref*> objects;
    objects.swap(m_objects);
    for (Ref* o : objects) {
        o->release();
    }
}

} // namespace engine
