#pragma once

#include "engine/grid/TiledGrid3D.h"

#include <cstdint>
#include <vector>

namespace engine {

// The picture's tiles glide, all at once, each to the place of another one (an order
// shuffled by `seed`), arriving at the end of the effect.
class ShuffleTiles : public TiledGrid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static ShuffleTiles* create(float duration, Size gridSize, std::uint32_t seed);

    ShuffleTiles* clone() const override;
    void update(float t) override;

protected:
    ShuffleTiles(float duration, Size gridSize, std::uint32_t seed);
    void gridStarted() override;

private:
    std::uint32_t m_seed;
    std::vector<std::size_t> m_places;
};

// The picture's tiles switch off one at a time in an order shuffled by `seed`, evenly
// over the effect, until none is left.
class TurnOffTiles : public TiledGrid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static TurnOffTiles* create(float duration, Size gridSize, std::uint32_t seed = 0);

    TurnOffTiles* clone() const override;
    void update(float t) override;

protected:
    TurnOffTiles(float duration, Size gridSize, std::uint32_t seed);
    void gridStarted() override;

private:
    std::uint32_t m_seed;
    std::vector<std::size_t> m_order;
};

// The picture's tiles jump towards the viewer and back like a chessboard: the black
// squares come up while the white ones sink, by up to `amplitude` points, `jumps` times
// over the effect, flat again at its end.
class JumpTiles3D : public TiledGrid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows.
    static JumpTiles3D* create(float duration, Size gridSize, unsigned jumps, float amplitude);

    JumpTiles3D* clone() const override;
    void update(float t) override;

protected:
    JumpTiles3D(float duration, Size gridSize, unsigned jumps, float amplitude);

private:
    unsigned m_jumps;
    float m_amplitude;
};

// The numbers 0 to count - 1 in an order shuffled by `seed`: the same seed always gives
// the same order. Shuffled and turned-off tiles take their order from it, one number per
// tile (tile k is column k / rows, row k % rows).
struct TileOrder {
    static std::vector<std::size_t> shuffled(std::size_t count, std::uint32_t seed);
    static std::vector<std::size_t> shuffled(const TiledGrid3D& tiles, std::uint32_t seed);
};

} // namespace engine
