#include "activities/makeup/MakeUp_2.h"

MakeUp_2::MakeUp_2() : ToolStripScene(kMakeUp_2Info) {}

engine::Scene* MakeUp_2::scene() {
    return sceneWith<MakeUp_2>();
}

MakeUp_2* MakeUp_2::create() {
    return make<MakeUp_2>();
}
