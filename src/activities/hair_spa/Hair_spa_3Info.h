#pragma once

#include "activities/shell/ActivitySceneInfo.h"

// The frame of the hair spa.
inline constexpr ActivitySceneInfo kHair_spa_3Info{
    .className = "Hair_spa_3",
    .spokenLine = "Hair Spa.mp3",
    .background = "hair_spa_bg.png",
    .analyticsName = "Hair_Spa_3",
    .touchEnableDelay = 4.0f,
    .stripPages = 5,
    .stripZOrder = 6,
    .hasBurst = true,
    .burstZOrder = 100,
    .soundClick = false,
    .hidesSettingsWhileDragging = true,
    .panelMenusStartAtOrigin = false,
    .settingsScalePerAxis = false,
};
