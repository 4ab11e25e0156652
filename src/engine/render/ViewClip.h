#pragma once

#include "engine/render/DrawVertex.h"
#include "engine/render/PixelRect.h"

namespace engine {

// Keeps the geometry handed to SDL close to the render target. A node scaled far past the
// frame (a hostile screen fit, a huge particle) would otherwise reach SDL as a rectangle or
// triangle millions of pixels across, which its software renderer resamples into
// temporaries of that size, or coordinates past the int range, which it cannot draw at all.
//
// Quads are judged against the view (target pixels, y down): one whose corners all lie
// within a band of one view size around it is left to SDL, which clips it exactly; one
// reaching further is cut to the view itself, position, colour and texture coordinates
// interpolated along its edges; one with a corner that is not a finite number is dropped.
class ViewClip {
public:
    enum class Placement {
        Near,     // every corner within the band: draw it as it is
        Far,      // some corner beyond it: draw clip()'s polygon instead
        Unusable, // some corner not finite: draw nothing
    };

    // A quad cut by the view's four sides has at most eight corners.
    static constexpr int kMaxVertices = 8;

    explicit ViewClip(const PixelRect& view) : m_view(view) {}

    Placement place(const DrawVertex (&quad)[4]) const;

    // The part of the convex `quad` inside the view, as a convex polygon in `out`; returns
    // its number of corners (0 when nothing of it is inside, else 3 to kMaxVertices).
    int clip(const DrawVertex (&quad)[4], DrawVertex (&out)[kMaxVertices]) const;

    // The polygon of `quad` that SDL should draw (the quad itself when it is near): its
    // number of corners in `out`, 0 for nothing. Drawn as a fan from out[0].
    int fit(const DrawVertex (&quad)[4], DrawVertex (&out)[kMaxVertices]) const;

private:
    PixelRect m_view;
};

} // namespace engine
