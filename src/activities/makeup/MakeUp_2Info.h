#pragma once

#include "activities/shell/ActivitySceneInfo.h"

// The frame of the makeup.
inline constexpr ActivitySceneInfo kMakeUp_2Info{
    .className = "MakeUp_2",
    .spokenLine = "MAkeup.mp3",
    .background = "makeup_background.png",
    .analyticsName = "Makeup_2",
    .touchEnableDelay = 4.0f,
    .stripPages = 5,
    .stripZOrder = 70,
    .hasBurst = true,
    .burstZOrder = 100,
    .soundClick = true,
    .hidesSettingsWhileDragging = false,
    .panelMenusStartAtOrigin = true,
    .settingsScalePerAxis = false,
};
