#pragma once

#include "engine/nodes/Layer.h"

namespace engine {

// A layer filled with one colour over its content size. Its position is its bottom-left
// corner; anchor (0, 0). The colour's alpha is the node's opacity.
class LayerColor : public Layer {
public:
    // Window-sized.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    Color4B getColor4B() const;

    const char* typeName() const override { return "LayerColor"; }

protected:
    LayerColor() { setDrawKind(DrawKind::LayerColor); }
};

} // namespace engine
