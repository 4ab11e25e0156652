#pragma once

#include "engine/grid/Grid3D.h"

namespace engine {

// The picture is turned away like a page: lifted at its bottom-right corner and rolled
// over a cylinder whose fold line crosses to the top-left corner, its blank back showing
// in `backColor`, until nothing of it is left over the area. Drawn without perspective;
// depth only decides what covers what.
class PageTurn3D : public Grid3DAction {
public:
    // Autoreleased. `gridSize` is columns by rows; the fold looks smooth with cells of
    // about 30 points.
    static PageTurn3D* create(float duration, Size gridSize,
                              Color4B backColor = Color4B{236, 232, 224, 255});

    PageTurn3D* clone() const override;
    void update(float t) override;

protected:
    PageTurn3D(float duration, Size gridSize, Color4B backColor);
    void gridStarted() override;

private:
    Color4B m_backColor;
};

} // namespace engine
