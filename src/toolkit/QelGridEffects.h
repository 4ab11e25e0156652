#pragma once

#include "engine/core/Geometry.h"
#include "engine/grid/FadeOutTiles.h"
#include "engine/grid/Flip3D.h"
#include "engine/grid/Ripples.h"
#include "engine/grid/Shaky.h"
#include "engine/grid/Split.h"
#include "engine/grid/Tiles.h"
#include "engine/grid/Waves.h"

// Factories of the grid effects, each making the engine effect of the same name from its
// arguments (a new action, not yet running). Durations in seconds, positions and sizes in
// the target's own points, grid sizes as columns by rows. Each effect draws the node it
// runs on through a moved grid and leaves it exactly as it was once it ends.

// Corners jump at random within `range` points every frame.
class QelShaky3D {
public:
    static engine::Shaky3D* applyShaky3D(float duration, engine::Size gridSize, int range,
                                         bool shakeZ);
};

// Diagonal waves in depth.
class QelWaves3D {
public:
    static engine::Waves3D* applyWaves3D(float duration, engine::Size gridSize, unsigned waves,
                                         float amplitude);
};

// Half a turn about the vertical centre line.
class QelFlipX3D {
public:
    static engine::FlipX3D* applyFlipX3D(float duration);
};

// Half a turn about the horizontal centre line.
class QelFlipY3D {
public:
    static engine::FlipY3D* applyFlipY3D(float duration);
};

// Rings spreading from `position` within `radius`.
class QelRipple3D {
public:
    static engine::Ripple3D* applyRipple3D(float duration, engine::Size gridSize,
                                           engine::Vec2 position, float radius, unsigned waves,
                                           float amplitude);
};

// Wobbling as if under moving water.
class QelLiquid {
public:
    static engine::Liquid* applyLiquid(float duration, engine::Size gridSize, unsigned waves,
                                       float amplitude);
};

// Waves in the picture's plane.
class QelWaves {
public:
    static engine::Waves* applyWaves(float duration, engine::Size gridSize, unsigned waves,
                                     float amplitude, bool horizontal, bool vertical);
};

// A twist about `position`.
class QelTwirl {
public:
    static engine::Twirl* applyTwirl(float duration, engine::Size gridSize, engine::Vec2 position,
                                     unsigned twirls, float amplitude);
};

// Tiles whose corners jump at random every frame.
class QelShakyTiles3D {
public:
    static engine::ShakyTiles3D* applyShakyTiles3D(float duration, engine::Size gridSize, int range,
                                                   bool shakeZ);
};

// Tiles shattered once, at random.
class QelShatteredTiles3D {
public:
    static engine::ShatteredTiles3D* applyShatteredTiles3D(float duration, engine::Size gridSize,
                                                           int range, bool shatterZ);
};

// Tiles gliding to each other's places.
class QelShuffleTiles {
public:
    static engine::ShuffleTiles* applyShuffleTiles(float duration, engine::Size gridSize,
                                                   unsigned seed);
};

// Tiles shrinking away towards the top-right.
class QelFadeOutTRTiles {
public:
    static engine::FadeOutTRTiles* applyFadeOutTRTiles(float duration, engine::Size gridSize);
};

// ... towards the bottom-left.
class QelFadeOutBLTiles {
public:
    static engine::FadeOutBLTiles* applyFadeOutBLTiles(float duration, engine::Size gridSize);
};

// ... row by row upwards.
class QelFadeOutUpTiles {
public:
    static engine::FadeOutUpTiles* applyFadeOutUpTiles(float duration, engine::Size gridSize);
};

// ... row by row downwards.
class QelFadeOutDownTiles {
public:
    static engine::FadeOutDownTiles* applyFadeOutDownTiles(float duration, engine::Size gridSize);
};

// Tiles switching off in a shuffled order.
class QelTurnOffTiles {
public:
    static engine::TurnOffTiles* applyTurnOffTiles(float duration, engine::Size gridSize,
                                                   unsigned seed = 0);
};

// Tiles rising and sinking in waves.
class QelWavesTiles3D {
public:
    static engine::WavesTiles3D* applyWavesTiles3D(float duration, engine::Size gridSize,
                                                   unsigned waves, float amplitude);
};

// Tiles jumping like a chessboard.
class QelJumpTiles3D {
public:
    static engine::JumpTiles3D* applyJumpTiles3D(float duration, engine::Size gridSize,
                                                 unsigned jumps, float amplitude);
};

// Strips sliding out sideways.
class QelSplitRows {
public:
    static engine::SplitRows* applySplitRows(float duration, unsigned rows);
};

// Strips sliding out up and down.
class QelSplitCols {
public:
    static engine::SplitCols* applySplitCols(float duration, unsigned columns);
};

// A magnifying lens over `position`.
class QelLens3D {
public:
    static engine::Lens3D* applyLens3D(float duration, engine::Size gridSize, engine::Vec2 position,
                                       float radius);
};
