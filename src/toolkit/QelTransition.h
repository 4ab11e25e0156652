#pragma once

// The scene transitions of QelNavigation::presentView, numbered as callers pass them.
enum QelTransition {
    QelTransitionCrossFade = 0,           // the new scene fades in over the old one
    QelTransitionFade = 1,                // through black
    QelTransitionFadeBL = 2,              // old scene's tiles shrink away towards bottom-left
    QelTransitionFadeDown = 3,            // ... row by row downwards
    QelTransitionFadeTR = 4,              // ... towards top-right
    QelTransitionFadeUp = 5,              // ... row by row upwards
    QelTransitionFlipAngular = 6,         // turns over like a card about a diagonal
    QelTransitionFlipX = 7,               // ... about the vertical centre line
    QelTransitionFlipY = 8,               // ... about the horizontal centre line
    QelTransitionJumpZoom = 9,            // old shrinks and jumps out, new jumps in and grows
    QelTransitionMoveInB = 10,            // new moves in over the old from the bottom
    QelTransitionMoveInL = 11,            // ... from the left
    QelTransitionMoveInR = 12,            // ... from the right
    QelTransitionMoveInT = 13,            // ... from the top
    QelTransitionPageTurn = 14,           // old is turned away like a page, forwards
    QelTransitionProgress = 15,           // new uncovered by a rectangle from bottom-left
    QelTransitionProgressHorizontal = 16, // ... by a bar from the left
    QelTransitionProgressInOut = 17,      // ... by a rectangle growing from the centre
    QelTransitionProgressOutIn = 18,      // old kept in a rectangle shrinking to the centre
    QelTransitionProgressRadialCCW = 19,  // new uncovered by a counter-clockwise sweep
    QelTransitionProgressRadialCW = 20,   // ... by a clockwise sweep
    QelTransitionProgressVertical = 21,   // ... by a bar from the bottom
    QelTransitionRotoZoom = 22,           // old spins away small, new spins back in
    QelTransitionShrinkGrow = 23,         // old shrinks while new grows over it
    QelTransitionSlideInB = 24,           // new slides in from the bottom, pushing the old out
    QelTransitionSlideInL = 25,           // ... from the left
    QelTransitionSlideInR = 26,           // ... from the right
    QelTransitionSlideInT = 27,           // ... from the top
    QelTransitionSplitCols = 28,          // old leaves in three columns, new comes back so
    QelTransitionSplitRows = 29,          // ... in three rows
    QelTransitionTurnOffTiles = 30,       // old scene's tiles switch off in a shuffled order
    QelTransitionZoomFlipAngular = 31,    // flips that shrink to half size by the middle
    QelTransitionZoomFlipX = 32,
    QelTransitionZoomFlipY = 33,
};
