#pragma once

// What differs between the activity scenes' shared frame: one row per scene, kept with
// the scene (<activity>/<Scene>Info.h). The frame (ActivityScene, ToolStripScene) reads
// nothing else about the scene it runs; the strip's rules are the activity's own
// (ToolStripOptions), and what an activity does besides the frame it does in its hooks
// (ActivityScene::levelPressed ...).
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
