#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/BlendMode.h"
#include "engine/render/DrawVertex.h"
#include "engine/render/PixelRect.h"

#include <cstdint>
#include <vector>

namespace engine {

// A picture as the backend that lists a frame holds it; commands point at it and are
// compared by its serial, never by what is inside.
struct ListedPicture {
    // Never given to another picture: frames are compared by it.
    std::uint64_t serial = 0;
    // No transparent pixel (its alpha counts as 255).
    bool opaque = false;
};

// Which way a copy is mirrored (bits).
enum class Flip : std::uint8_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

inline bool flips(Flip f, Flip axis) {
    return (static_cast<unsigned>(f) & static_cast<unsigned>(axis)) != 0;
}

// One drawing step of a frame, in target pixels. Two equal commands put the same pixels
// on the same target: everything that decides a pixel is in here, and pictures are
// compared by their serial, which the store never gives to two pictures.
struct DrawCommand {
    enum class Kind : std::uint8_t {
        Clear,     // the whole target, clip aside, set to `color`
        Copy,      // `src` of the picture onto `dst`, turned by `angle` about its centre
        Triangles, // vertices [first, first + count) of the list, in threes by indices
    };

    Kind kind = Kind::Clear;
    BlendMode blend = BlendMode::Blend;
    Flip flip = Flip::None;
    bool opaque = false; // the picture has no transparent pixel (its alpha counts as 255)
    Color4B color{255, 255, 255, 255};      // tint and fade of a copy; the clear's colour
    const ListedPicture* picture = nullptr; // none: untextured triangles
    std::uint64_t serial = 0;               // the picture's
    PixelRect src{};
    Rect dst{};
    double angle = 0.0; // clockwise degrees, as SDL takes them
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;

    // A copy with nothing but a blit to do: whole pixels, 1:1, unturned, unmirrored.
    bool isPlainBlit() const {
        return kind == Kind::Copy && angle == 0.0 && flip == Flip::None &&
               dst.size.width == static_cast<float>(src.w) &&
               dst.size.height == static_cast<float>(src.h) &&
               dst.origin.x == static_cast<float>(static_cast<int>(dst.origin.x)) &&
               dst.origin.y == static_cast<float>(static_cast<int>(dst.origin.y));
    }
};

// What a frame draws, in order: commands, and the vertices and indices their triangles
// use. Frames are compared command by command to find how much of the last one is drawn
// again unchanged.
class DrawList {
public:
    void clear();
    void add(const DrawCommand& command) { m_commands.push_back(command); }
    // Triangles from `vertices` in threes as `indices` gives them.
    void addTriangles(const ListedPicture* picture, std::uint64_t serial, bool opaque,
                      BlendMode blend, const DrawVertex* vertices, int vertexCount,
                      const int* indices, int indexCount);

    const std::vector<DrawCommand>& commands() const { return m_commands; }
    std::size_t size() const { return m_commands.size(); }
    bool empty() const { return m_commands.empty(); }
    const DrawVertex* vertices(const DrawCommand& command) const {
        return m_vertices.data() + command.first;
    }
    const int* indices(const DrawCommand& command) const {
        return m_indices.data() + command.firstIndex;
    }

    // How many leading commands of this list and `other` draw the same.
    std::size_t commonPrefix(const DrawList& other) const;
    bool same(std::size_t i, const DrawList& other, std::size_t j) const;

    void swap(DrawList& other) noexcept;

private:
    std::vector<DrawCommand> m_commands;
    std::vector<DrawVertex> m_vertices;
    std::vector<int> m_indices;
};

} // namespace engine
