#pragma once

#include "activities/shell/ActivitySceneInfo.h"

// The frame of the face makeover.
inline constexpr ActivitySceneInfo kMakeOver_1Info{
    .className = "MakeOver_1",
    .spokenLine = "Makeover.mp3",
    .background = "MakeOver_bg.png",
    .analyticsName = "Makeover_1",
    .touchEnableDelay = 4.0f,
    .stripPages = 5,
    .stripZOrder = 6,
    .hasBurst = true,
    .burstZOrder = 100,
    .soundClick = true,
    .hidesSettingsWhileDragging = true,
    .panelMenusStartAtOrigin = false,
    .settingsScalePerAxis = true,
};
