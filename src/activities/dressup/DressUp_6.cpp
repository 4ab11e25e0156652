#include "activities/dressup/DressUp_6.h"

DressUp_6::DressUp_6() : ActivityScene(kDressUp_6Info) {}

engine::Scene* DressUp_6::scene() {
    return sceneWith<DressUp_6>();
}

DressUp_6* DressUp_6::create() {
    return make<DressUp_6>();
}
