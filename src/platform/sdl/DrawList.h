#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::sdl {

struct StoredPicture;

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
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool opaque = false; // the picture has no transparent pixel (its alpha counts as 255)
    SDL_Color color{255, 255, 255, 255};    // tint and fade of a copy; the clear's colour
    const StoredPicture* picture = nullptr; // none: untextured triangles
    std::uint64_t serial = 0;               // the picture's
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0.0; // clockwise degrees, as SDL takes them
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;

    // A copy with nothing but a blit to do: whole pixels, 1:1, unturned, unmirrored.
    bool isPlainBlit() const {
        return kind == Kind::Copy && angle == 0.0 && flip == SDL_FLIP_NONE &&
               dst.w == static_cast<float>(src.w) && dst.h == static_cast<float>(src.h) &&
               dst.x == static_cast<float>(static_cast<int>(dst.x)) &&
               dst.y == static_cast<float>(static_cast<int>(dst.y));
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
    void addTriangles(const StoredPicture* picture, std::uint64_t serial, bool opaque,
                      SDL_BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
                      const int* indices, int indexCount);

    const std::vector<DrawCommand>& commands() const { return m_commands; }
    std::size_t size() const { return m_commands.size(); }
    bool empty() const { return m_commands.empty(); }
    const SDL_Vertex* vertices(const DrawCommand& command) const {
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
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};

} // namespace engine::sdl
