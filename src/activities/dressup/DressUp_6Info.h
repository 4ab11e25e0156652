#pragma once

#include "activities/shell/ActivitySceneInfo.h"

// The frame of the dress-up.
inline constexpr ActivitySceneInfo kDressUp_6Info{
    .className = "DressUp_6",
    .spokenLine = "wow i am looking beautiful.mp3",
    .background = "DressUp_background.png",
    .analyticsName = "Dressup_6",
    .touchEnableDelay = 3.2f,
    .stripPages = 0,
    .stripZOrder = 0,
    .hasBurst = true,
    .burstZOrder = 100,
    .soundClick = false,
    .hidesSettingsWhileDragging = false,
    .panelMenusStartAtOrigin = false,
    .settingsScalePerAxis = false,
};
