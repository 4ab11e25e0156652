#pragma once

#include "activities/shell/ActivitySceneInfo.h"

// The frame of the back spa.
inline constexpr ActivitySceneInfo kBack_spa_4Info{
    .className = "Back_spa_4",
    .spokenLine = "Back spa.mp3",
    .background = "Back_spa_background.png",
    .analyticsName = "Back_Spa_4",
    .touchEnableDelay = 4.0f,
    .stripPages = 3,
    .stripZOrder = 6,
    .hasBurst = true,
    .burstZOrder = 1000,
    .soundClick = false,
    .hidesSettingsWhileDragging = true,
    .panelMenusStartAtOrigin = false,
    .settingsScalePerAxis = false,
};
