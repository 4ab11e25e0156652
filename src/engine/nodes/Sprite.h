#pragma once

#include "engine/nodes/Node.h"

#include <string>

namespace engine {

class Texture2D;

// A node that shows a rectangle of a texture; its content size is that rectangle's size.
// Default anchor (0.5, 0.5). A sprite without a texture is empty: size 0, draws nothing.
class Sprite : public Node {
public:
    static Sprite* create();
    // A missing or broken image gives an empty sprite (and one warning per file name);
    // imageFile() still names the file asked for.
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture2D* texture);

    // Keeps the displayed rect (and so the content size); the image file becomes the
    // texture's. Null leaves the sprite empty-looking but keeps its size.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture.get(); }
    // Sets the displayed rect, in texture pixels, and the content size to its size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_textureRect; }
    // A frame change: texture and rect together.
    void setDisplayFrame(Texture2D* texture, const Rect& rect);

    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    // The file it was made from or last given; empty for a sprite made from no file.
    const std::string& imageFile() const { return m_imageFile; }
    void setImageFile(const std::string& file) { m_imageFile = file; }

    const char* typeName() const override { return "Sprite"; }

protected:
    Sprite();

private:
    RefPtr<Texture2D> m_texture;
    Rect m_textureRect;
    std::string m_imageFile;
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
