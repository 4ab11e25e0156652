#include "activities/hair_salon/hair_salon_5.h"

// Page 5 (the colour page) opens only through the colour tool, and keeps still under the
// finger.
hair_salon_5::hair_salon_5()
    : ToolStripScene(khair_salon_5Info,
                     {.swipePages = 4, .followOnShownPages = false, .hookOnFirstPage = true}) {}

engine::Scene* hair_salon_5::scene() {
    return sceneWith<hair_salon_5>();
}

hair_salon_5* hair_salon_5::create() {
    return make<hair_salon_5>();
}
