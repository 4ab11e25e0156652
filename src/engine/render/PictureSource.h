#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelRect.h"

namespace engine {

class Texture2D;

// Where a frame's recorder gets the pictures its commands draw: the backend's copies of
// engine textures, and resized copies where the backend draws whole pixels itself.
class PictureSource {
public:
    virtual ~PictureSource() = default;

    // The picture of `texture`; null for an empty or unusable texture. Valid until the end
    // of the frame at least.
    virtual const ListedPicture* picture(const Texture2D& texture) = 0;
    // Whether every pixel of the texture is fully opaque, or fully transparent (known once
    // it has a picture).
    virtual bool isOpaque(const Texture2D& texture) const = 0;
    virtual bool isTransparent(const Texture2D& texture) const = 0;
    // Whether resizedPicture makes copies (a backend drawing in memory; a GPU scales for free).
    virtual bool prescales() const = 0;
    // `src` (texture pixels) of `texture` resampled to `width` by `height`, mirrored as
    // asked; null when there is no such copy to be had.
    virtual const ListedPicture* resizedPicture(const Texture2D& texture, const PixelRect& src,
                                                int width, int height, bool flipX, bool flipY) = 0;

    // A picture turned once and drawn as a blit: `picture` is `width` by `height` pixels,
    // its top-left `offset` from the top-left of the rect unturned; `transparent` when
    // nothing of it shows.
    struct Turned {
        const ListedPicture* picture = nullptr;
        int width = 0;
        int height = 0;
        PixelPoint offset{};
        bool transparent = false;
    };
    // `src` of `texture` drawn `width` by `height` whole pixels, mirrored as asked, turned
    // `degrees` clockwise about its centre and tinted by `tint` (white: untinted), as a
    // copy of its own; none (null picture) where the backend makes no such copies or has
    // none to give (draw it turned as triangles or copies). Valid until the end of the
    // next frame at least.
    virtual Turned turnedPicture(const Texture2D& texture, const PixelRect& src, int width,
                                 int height, bool flipX, bool flipY, double degrees, Color4B tint) {
        (void)texture, (void)src, (void)width, (void)height, (void)flipX, (void)flipY;
        (void)degrees, (void)tint;
        return {};
    }
};

} // namespace engine
