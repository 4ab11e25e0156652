#pragma once

#include "activities/shell/ActivitySceneInfo.h"

// The frame of the hair salon.
inline constexpr ActivitySceneInfo khair_salon_5Info{
    .className = "hair_salon_5",
    .spokenLine = "Saloon.mp3",
    .background = "makeup_background.png",
    .analyticsName = "Hair_Salon_5",
    .touchEnableDelay = 4.0f,
    .stripPages = 5,
    .stripZOrder = 7,
    .hasBurst = false,
    .burstZOrder = 0,
    .soundClick = false,
    .hidesSettingsWhileDragging = true,
    .panelMenusStartAtOrigin = false,
    .settingsScalePerAxis = false,
};
