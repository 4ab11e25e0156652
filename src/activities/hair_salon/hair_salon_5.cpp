#include "activities/hair_salon/hair_salon_5.h"

hair_salon_5::hair_salon_5() : ToolStripScene(khair_salon_5Info) {}

engine::Scene* hair_salon_5::scene() {
    return sceneWith<hair_salon_5>();
}

hair_salon_5* hair_salon_5::create() {
    return make<hair_salon_5>();
}
