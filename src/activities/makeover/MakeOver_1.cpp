#include "activities/makeover/MakeOver_1.h"

MakeOver_1::MakeOver_1() : ToolStripScene(kMakeOver_1Info) {}

engine::Scene* MakeOver_1::scene() {
    return sceneWith<MakeOver_1>();
}

MakeOver_1* MakeOver_1::create() {
    return make<MakeOver_1>();
}
