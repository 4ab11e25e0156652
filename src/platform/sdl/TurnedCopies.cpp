/*
 * Turns pictures into ready-rotated, resized and tinted surfaces and keeps them for reuse. A
 * request becomes a key with its angle rounded to a step; a hit in the index returns the held
 * copy, a miss samples a new one into its bounding box and puts it at the recent end of a list.
 * The list and index share their entries, with the list's order deciding what the byte budget
 * drops. Dropped copies wait in a retired list until endFrame, so that call has to come once per
 * frame, after the frame's drawing has finished with its pointers.
 */
#include "platform/sdl/TurnedCopies.h"

#include "platform/canvas/AlphaRuns.h"
#include "platform/canvas/TurnedSampler.h"
#include "platform/sdl/SdlPixelLayout.h"
#include "platform/sdl/SdlTextureStore.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine::sdl {

namespace {

constexpr double kPi = 3.14159265358979323846;
// How far the rect's far corner may move when its angle is rounded to a step.
constexpr double kCornerSlack = 0.5;

// Angle steps a turn for a rect of this size: a power of two, so that steps of a smaller
// picture are steps of a larger one too.
int stepsFor(int width, int height) {
    // The far corner travels a circle of radius `reach`, so the count is that circle's length over
    // the slack. A 30 by 40 rect has reach 25: 314.16 rounds up to 315 steps, then to 512.
    const double w = width, h = height;
    const double reach = 0.5 * std::sqrt(w * w + h * h);
    const double wanted = std::ceil(2.0 * kPi * reach / kCornerSlack);
    const auto steps =
        static_cast<unsigned>(std::clamp(wanted, static_cast<double>(TurnedCopies::kMinSteps),
                                         static_cast<double>(TurnedCopies::kMaxSteps)));
    // Cannot pass kMaxSteps, which is itself a power of two.
    return static_cast<int>(std::bit_ceil(steps));
}

// The step nearest `degrees`, in [0, steps).
int stepOf(double degrees, int steps) {
    const double turns = degrees / 360.0;
    // Subtracting the floor also brings negative angles into range: -90 degrees is -0.25 turns,
    // wrapped to 0.75, step 384 of 512.
    const double wrapped = turns - std::floor(turns);
    const auto step = static_cast<long long>(std::llround(wrapped * steps));
    // Rounding can reach a full turn: 359.9 degrees in 64 steps rounds to 64, which must become
    // step 0.
    return static_cast<int>(step % steps);
}

} // namespace

bool TurnedCopies::Key::operator==(const Key& o) const {
    return serial == o.serial && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w &&
           src.h == o.src.h && width == o.width && height == o.height && steps == o.steps &&
           step == o.step && flags == o.flags && tint == o.tint;
}

// `steps` is compared but not mixed in: get derives it from width and height, so it tells no two
// keys apart. A field added to Key that changes the pixels has to be in operator== at least, or
// one copy would be returned for another.
std::size_t TurnedCopies::KeyHash::operator()(const Key& k) const {
    std::uint64_t h = k.serial * 0x9e3779b97f4a7c15ull;
    const auto mix = [&h](std::uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    };
    // Cast to 32 bits before widening, so a negative x cannot spread its sign bits over y's half.
    mix(static_cast<std::uint32_t>(k.src.x) | std::uint64_t(static_cast<std::uint32_t>(k.src.y))
                                                  << 32);
    mix(static_cast<std::uint32_t>(k.src.w) | std::uint64_t(static_cast<std::uint32_t>(k.src.h))
                                                  << 32);
    mix(static_cast<std::uint32_t>(k.width) | std::uint64_t(static_cast<std::uint32_t>(k.height))
                                                  << 32);
    mix(static_cast<std::uint64_t>(k.step) | std::uint64_t(k.flags) << 32);
    mix(k.tint);
    return static_cast<std::size_t>(h);
}

TurnedCopies::TurnedCopies(Uint32 format, std::int64_t budgetBytes)
    : m_format(format), m_layout(layoutOf(format)),
      m_budget(std::clamp<std::int64_t>(budgetBytes, 0, kMaxBudgetBytes)) {}

TurnedCopies::~TurnedCopies() {
    clear();
}

// The deleter behind PicturePtr. SDL_DestroyRenderer frees its textures too, so copies holding one
// must go before their renderer does.
void TurnedCopies::destroy(StoredPicture* picture) {
    if (picture) {
        SDL_DestroyTexture(picture->texture);
        SDL_FreeSurface(picture->pixels);
        delete picture;
    }
}

bool TurnedCopies::setBudgetBytes(std::int64_t bytes) {
    if (bytes < 0 || bytes > kMaxBudgetBytes) {
        return false;
    }
    m_budget = bytes;
    return true;
}

// Uses the same rounding as get, so a picture drawn another way can match its copy's angle: 10
// degrees at 30 by 40 is step 14 of 512, or 9.84375 degrees.
double TurnedCopies::quantised(double degrees, int width, int height) {
    const int steps = stepsFor(width, height);
    return 360.0 * stepOf(degrees, steps) / steps;
}

TurnedCopies::Placed TurnedCopies::get(const Request& request) {
    const StoredPicture* from = request.picture;
    // A non-finite angle has to stop here, since llround gives no usable step for it.
    if (!from || !from->pixels || request.width <= 0 || request.height <= 0 ||
        request.width > 16384 || request.height > 16384 || !std::isfinite(request.degrees)) {
        return {};
    }
    Key key;
    key.serial = from->serial;
    key.src = request.src;
    key.width = request.width;
    key.height = request.height;
    key.steps = stepsFor(request.width, request.height);
    key.step = stepOf(request.degrees, key.steps);
    key.flags = static_cast<std::uint8_t>((request.flipX ? 1 : 0) | (request.flipY ? 2 : 0) |
                                          (request.linear ? 4 : 0));
    const Color4B& t = request.tint;
    key.tint = t.r | std::uint32_t{t.g} << 8 | std::uint32_t{t.b} << 16 | std::uint32_t{t.a} << 24;
    if (const auto found = m_index.find(key); found != m_index.end()) {
        Held& held = *found->second;
        // Moved to the back once a frame: the budget drops by frames, and a particle's copy
        // is asked for many times in one.
        if (held.frame != m_frame) {
            held.frame = m_frame;
            // Splicing relinks the node without moving it, so the iterator in m_index stays valid.
            m_lru.splice(m_lru.end(), m_lru, found->second);
        }
        return {held.picture.get(), held.offset};
    }
    Held held;
    held.key = key;
    held.picture = make(request, key, held.offset);
    // Failures are not remembered: the same request tries again next time.
    if (!held.picture) {
        return {};
    }
    held.bytes = (std::int64_t{held.picture->width} * held.picture->height +
                  static_cast<std::int64_t>(held.picture->runs.packedPixels().size())) *
                 4;
    held.frame = m_frame;
    ++m_made;
    m_held += held.bytes;
    // Taken before the move empties `held`; the picture itself stays at its address.
    const Placed placed{held.picture.get(), held.offset};
    m_lru.push_back(std::move(held));
    m_index.emplace(key, std::prev(m_lru.end()));
    // The new copy carries the current frame number, so this cannot drop it, even when it alone
    // exceeds the budget.
    keepToBudget();
    return placed;
}

TurnedCopies::PicturePtr TurnedCopies::make(const Request& request, const Key& key,
                                            PixelPoint& offset) {
    const double radians = 2.0 * kPi * key.step / key.steps;
    const double c = std::cos(radians), s = std::sin(radians);
    const double w = request.width, h = request.height;
    // Half extents of the turned rect. A 100 by 100 rect at 45 degrees has ex 70.71, so left is
    // -21, right is 121 and the box is 142 wide.
    const double ex = 0.5 * (std::fabs(c) * w + std::fabs(s) * h);
    const double ey = 0.5 * (std::fabs(s) * w + std::fabs(c) * h);
    // The copy's box, from the unturned rect's top-left, in whole pixels around the turn.
    const int left = static_cast<int>(std::floor(0.5 * w - ex));
    const int top = static_cast<int>(std::floor(0.5 * h - ey));
    const int right = static_cast<int>(std::ceil(0.5 * w + ex));
    const int bottom = static_cast<int>(std::ceil(0.5 * h + ey));
    const int cw = right - left, ch = bottom - top;
    if (cw <= 0 || ch <= 0 || std::int64_t{cw} * ch > kMaxCopyPixels) {
        return {nullptr, nullptr};
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, cw, ch, 32, m_format);
    if (!surface) {
        return {nullptr, nullptr};
    }
    const SDL_Surface* src = request.picture->pixels;
    canvas::TurnedSampler::Turn turn;
    turn.src = request.src;
    turn.width = static_cast<float>(w);
    turn.height = static_cast<float>(h);
    turn.flipX = request.flipX;
    turn.flipY = request.flipY;
    turn.linear = request.linear;
    turn.cos = static_cast<float>(c);
    turn.sin = static_cast<float>(s);
    // The rect's centre in the box's own pixels: 50 - (-21) = 71 in that example.
    turn.centreX = static_cast<float>(0.5 * w - left);
    turn.centreY = static_cast<float>(0.5 * h - top);
    // SDL gives the pitch in bytes, the views count it in 32-bit pixels.
    const canvas::PixelView to{static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, cw,
                               ch};
    const canvas::ConstPixelView of{static_cast<const std::uint32_t*>(src->pixels), src->pitch / 4,
                                    src->w, src->h};
    const Color4B& tint = request.tint;
    turn.tint = m_layout.pack(tint.r, tint.g, tint.b, tint.a);
    canvas::TurnedSampler::fill(to, of, turn);

    PicturePtr picture{new StoredPicture, &destroy};
    // A new serial for each copy made, even when the same key is made again, so a dropped copy's
    // serial is not reused.
    picture->serial = ++m_serial;
    picture->width = cw;
    picture->height = ch;
    picture->pixels = surface;
    picture->scaleMode = request.linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    // Its corners are clear, so it is never opaque; it is clear throughout when nothing of
    // the rect reached a pixel centre, or the rect itself is.
    const std::uint32_t alphaMask = 0xffu << m_layout.a;
    bool clear = true;
    for (int y = 0; y < ch && clear; ++y) {
        const std::uint32_t* row = to.pixels + static_cast<std::ptrdiff_t>(y) * to.pitch;
        clear = std::none_of(row, row + cw, [alphaMask](std::uint32_t p) { return p & alphaMask; });
    }
    picture->transparent = clear;
    picture->opaque = false;
    if (!clear) {
        picture->runs = canvas::AlphaRuns::packed(
            canvas::ConstPixelView{to.pixels, to.pitch, cw, ch}, m_layout);
    }
    offset = {left, top};
    return picture;
}

// get moves a copy to the back on its first use in a frame, so the list is ordered by frame and
// the first recent entry ends the search. The total may then stay over budget. In frame 10, a copy
// last drawn in frame 8 goes and one from frame 9 stays.
void TurnedCopies::keepToBudget() {
    while (m_held > m_budget && !m_lru.empty()) {
        Held& oldest = m_lru.front();
        // Drawn in this frame or the last: everything older went already.
        if (oldest.frame + 1 >= m_frame) {
            return;
        }
        m_held -= oldest.bytes;
        m_index.erase(oldest.key);
        // Its bytes leave the total now, but its memory is freed at endFrame.
        m_retired.push_back(std::move(oldest.picture));
        m_lru.pop_front();
        ++m_dropped;
    }
}

void TurnedCopies::useFormat(Uint32 format) {
    // The key does not include the format, so copies in the old one would still be found.
    clear();
    m_format = format;
    m_layout = layoutOf(format);
}

void TurnedCopies::endFrame() {
    m_retired.clear();
    ++m_frame;
}

// Frees the retired copies at once as well, so pointers from get are dead after this, even within
// the frame. The made and dropped counts are left as they are.
void TurnedCopies::clear() {
    m_index.clear();
    m_lru.clear();
    m_retired.clear();
    m_held = 0;
}

} // namespace engine::sdl
