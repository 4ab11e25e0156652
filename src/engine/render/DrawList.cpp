/*
 * Records a frame as a run of commands and finds how far two such frames agree. Triangle commands
 * keep their corners and indices in two arrays shared by the whole list and refer to them by
 * offset, so a command is meaningful only together with the list that holds it. Comparison walks
 * both lists from the front and resolves each command's offsets against its own list.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Exact float comparison: a NaN coordinate is unequal even to itself, so such triangles count as
// changed.
bool sameVertex(const DrawVertex& a, const DrawVertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y &&
           a.texCoord.x == b.texCoord.x && a.texCoord.y == b.texCoord.y && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

} // namespace

void DrawList::clear() {
    m_commands.clear();
    m_vertices.clear();
    m_indices.clear();
}

void DrawList::addTriangles(const ListedPicture* picture, std::uint64_t serial, bool opaque,
                            BlendMode blend, const DrawVertex* vertices, int vertexCount,
                            const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) {
        return;
    }
    DrawCommand command;
    command.kind = DrawCommand::Kind::Triangles;
    command.blend = blend;
    command.opaque = opaque;
    command.picture = picture;
    command.serial = serial;
    // Offsets are taken before the arrays grow: after one quad of 4 vertices and 6 indices, the
    // next command gets first = 4 and firstIndex = 6.
    command.first = static_cast<std::uint32_t>(m_vertices.size());
    command.count = static_cast<std::uint32_t>(vertexCount);
    command.firstIndex = static_cast<std::uint32_t>(m_indices.size());
    command.indexCount = static_cast<std::uint32_t>(indexCount);
    m_vertices.insert(m_vertices.end(), vertices, vertices + vertexCount);
    // Indices count from the command's own first vertex, so equal triangles compare
    // equal wherever they sit in their lists.
    m_indices.insert(m_indices.end(), indices, indices + indexCount);
    m_commands.push_back(command);
}

bool DrawList::same(std::size_t i, const DrawList& other, std::size_t j) const {
    const DrawCommand& a = m_commands[i];
    const DrawCommand& b = other.m_commands[j];
    // The offsets are left out, as equal triangles may sit at different places. Equal counts are
    // required here because the array comparisons below read a's counts from both lists.
    if (a.kind != b.kind || a.blend != b.blend || a.flip != b.flip || a.opaque != b.opaque ||
        a.serial != b.serial || a.color.r != b.color.r || a.color.g != b.color.g ||
        a.color.b != b.color.b || a.color.a != b.color.a || a.angle != b.angle ||
        a.count != b.count || a.indexCount != b.indexCount) {
        return false;
    }
    switch (a.kind) {
    case DrawCommand::Kind::Clear:
        return true;
    case DrawCommand::Kind::Copy:
        return a.src == b.src && a.dst.origin.x == b.dst.origin.x &&
               a.dst.origin.y == b.dst.origin.y && a.dst.size.width == b.dst.size.width &&
               a.dst.size.height == b.dst.size.height;
    case DrawCommand::Kind::Triangles:
        return std::equal(vertices(a), vertices(a) + a.count, other.vertices(b), sameVertex) &&
               std::memcmp(indices(a), other.indices(b), sizeof(int) * a.indexCount) == 0;
    }
    return false;
}

std::size_t DrawList::commonPrefix(const DrawList& other) const {
    // Stops at the first difference: lists of 5 and 3 commands differing at index 2 give 2.
    const std::size_t n = std::min(size(), other.size());
    std::size_t i = 0;
    while (i < n && same(i, other, i)) {
        ++i;
    }
    return i;
}

// All three arrays must move together, or offsets would point into the wrong list.
void DrawList::swap(DrawList& other) noexcept {
    m_commands.swap(other.m_commands);
    m_vertices.swap(other.m_vertices);
    m_indices.swap(other.m_indices);
}

} // namespace engine
