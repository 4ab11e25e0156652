#pragma once

// What differs between the six activity scenes' shared frame: one row per scene. The
// frame (ActivityScene, ToolStripScene) reads nothing else about the scene it runs; the
// strip's rules are the activity's own (ToolStripOptions), and what an activity does
// besides the frame it does in its hooks (ActivityScene::levelPressed ...).
struct ActivitySceneInfo {
    const char* className;           // the scene layer's class, as the journal names it
    const char* spokenLine;          // played once at creation, after all effects are stopped
    const char* background;          // full-screen picture at z-order 1
    const char* analyticsName;       // screen name reported once at creation
    float touchEnableDelay;          // seconds from creation until tools and settings respond
    int stripPages;                  // tool strip pages; 0 = no tool strip
    int stripZOrder;                 // the strip container's z-order
    bool hasBurst;                   // create_complete_particle fires a burst
    int burstZOrder;                 // z-order of the completion burst
    bool soundClick;                 // Sound plays "Button_press.m4a"
    bool hidesSettingsWhileDragging; // setting_btn_hide / setting_btn_show act
    // The hidden activity-list and sound menus wait at (0, 0) rather than far below the
    // screen (their hidden pictures cannot be pressed there either).
    bool panelMenusStartAtOrigin;
    // The settings pictures take the window ratios (sx, sy) instead of the mean ratio.
    bool settingsScalePerAxis;
};

// The six rows.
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
