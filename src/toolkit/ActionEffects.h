#pragma once

// The ready-made effects of QelActionEffects::QelEntryAction, numbered as callers pass
// them. W and H are the window size; "back" is the node's position when the call is made.
enum ActionEffects {
    EffectEnterFromTop = 0,    // starts H higher, comes back with a back-out ease
    EffectEnterFromBottom = 1, // starts H lower, back-out
    EffectEnterFromLeft = 2,   // starts W to the left, back-out
    EffectEnterFromRight = 3,  // starts W to the right, bounce-out
    EffectLeaveToTop = 4,      // leaves upwards by H, back-in
    EffectLeaveToBottom = 5,   // leaves downwards by H, back-in
    EffectLeaveToLeft = 6,     // leaves leftwards by W, back-in
    EffectLeaveToRight = 7,    // leaves rightwards by W, back-in
    EffectPulse = 8,           // scales to 0.8 of the mean ratio and back to it
    EffectShake = 9,           // sixteen small jolts of 0.03 s, ending where it started
    EffectSquash = 10,         // squashes across, then along, then settles; no delay
};
