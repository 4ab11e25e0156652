/*
 * Walks a node tree depth first, carrying the transform from local points to pixels down the
 * calls, and turns sprites, colour layers and particle systems into SDL render calls. Device
 * textures are made when a picture is first needed and kept by id until the drawer goes. The
 * vertex and index lists are scratch space that successive particle draws refill. The renderer is
 * borrowed and has to outlive the drawer.
 */
#pragma once

// The node tree drawn as a straightforward SDL2 program draws it, for the benchmarks'
// ratios: textures uploaded once as RGBA, every sprite a scaled SDL_RenderCopyExF, colour
// layers as filled rects, particles as SDL_RenderGeometry, the whole frame cleared first.

#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h"
#include "platform/sdl/SdlBlendMode.h"

#include <SDL.h>

#include <cmath>
#include <unordered_map>
#include <vector>

namespace bench {

// Draws into `renderer`'s whole target, `height` pixels high, the design area filling it.
class PlainDrawer {
public:
    PlainDrawer(SDL_Renderer* renderer, int height) : m_renderer(renderer), m_height(height) {}
    // SDL frees a renderer's textures along with it, so this has to run while the renderer still
    // exists.
    ~PlainDrawer() {
        for (auto& [id, texture] : m_textures) {
            SDL_DestroyTexture(texture);
        }
    }
    PlainDrawer(const PlainDrawer&) = delete;
    PlainDrawer& operator=(const PlainDrawer&) = delete;

    void draw(engine::Node* scene) {
        // SDL_RenderClear fills with the current draw colour, which drawLayer changes, so black is
        // set again for each frame.
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        // Window points (y up) to pixels (y down); the design area fills the frame.
        visit(scene, {1.f, 0.f, 0.f, -1.f, 0.f, static_cast<float>(m_height)}, 255);
        // SDL may queue render commands; flushing makes their cost fall inside this call.
        SDL_RenderFlush(m_renderer);
    }

private:
    // Looks the picture up by id and uploads it on a miss. A failed creation is stored as null and
    // not tried again, so callers check the result.
    SDL_Texture* texture(const engine::Texture2D& t) {
        if (auto it = m_textures.find(t.id()); it != m_textures.end()) {
            return it->second;
        }
        SDL_Texture* device = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32,
                                                SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
        if (device) {
            // The pitch is in bytes: a picture 100 pixels wide has rows of 400 bytes, without
            // padding.
            SDL_UpdateTexture(device, nullptr, t.pixels().data(), t.width() * 4);
            SDL_SetTextureBlendMode(device, SDL_BLENDMODE_BLEND);
        }
        m_textures[t.id()] = device;
        return device;
    }

    // Draws the children with a negative z order, then the node, then the other children. This
    // relies on the children being sorted by z order, as the first loop stops at the first one
    // that is not negative. An invisible node hides its whole subtree.
    void visit(engine::Node* node, const engine::AffineTransform& parent, std::uint8_t opacity) {
        if (!node->isVisible()) {
            return;
        }
        const engine::AffineTransform m = parent * node->nodeToParentTransform();
        // The product is at most 255 * 255 = 65025, so the quotient fits a byte. Children are
        // visited with 255, so a node's opacity does not fade them.
        const std::uint8_t own =
            static_cast<std::uint8_t>(node->getOpacity() * static_cast<unsigned>(opacity) / 255);
        const std::vector<engine::Node*>& children = node->getChildren();
        std::size_t i = 0;
        for (; i < children.size() && children[i]->getZOrder() < 0; ++i) {
            visit(children[i], m, 255);
        }
        const engine::Color3B& c = node->getColor();
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
            drawSprite(*sprite, m, {c.r, c.g, c.b, own});
        } else if (const auto* layer = dynamic_cast<const engine::LayerColor*>(node)) {
            drawLayer(*layer, m, {c.r, c.g, c.b, own});
        } else if (const auto* system = dynamic_cast<const engine::ParticleSystem*>(node)) {
            drawParticles(*system, m);
        }
        for (; i < children.size(); ++i) {
            visit(children[i], m, 255);
        }
    }

    void drawSprite(const engine::Sprite& sprite, const engine::AffineTransform& m,
                    SDL_Color color) {
        const engine::Texture2D* t = sprite.getTexture();
        const engine::Size& size = sprite.getContentSize();
        SDL_Texture* device = t ? texture(*t) : nullptr;
        if (!device || color.a == 0 || size.width <= 0.f || size.height <= 0.f) {
            return;
        }
        const engine::Rect& r = sprite.getTextureRect();
        // Fractions are dropped, so a width of 10.7 reads 10 pixels. The target size comes from
        // the content size instead, and SDL stretches one to the other.
        const SDL_Rect src{static_cast<int>(r.minX()), static_cast<int>(r.minY()),
                           static_cast<int>(r.size.width), static_cast<int>(r.size.height)};
        // The lengths of the transformed unit axes are the scales: a = 0 and b = -2 give lx = 2,
        // so 50 points become 100 pixels.
        const float lx = std::hypot(m.a, m.b), ly = std::hypot(m.c, m.d);
        const engine::Vec2 centre = m.apply(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
        const float w = lx * size.width, h = ly * size.height;
        const SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
        // With y down, a positive angle turns clockwise, as SDL expects: a = 0, b = -1 gives -90,
        // a quarter turn anticlockwise. The null pivot below means the centre of dst.
        const double degrees = std::atan2(m.b, m.a) * 57.29577951308232;
        const int flip = (sprite.isFlipX() ? SDL_FLIP_HORIZONTAL : 0) |
                         (sprite.isFlipY() ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureColorMod(device, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(device, color.a);
        SDL_RenderCopyExF(m_renderer, device, &src, &dst, degrees, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }

    void drawLayer(const engine::LayerColor& layer, const engine::AffineTransform& m,
                   SDL_Color color) {
        const engine::Rect box = m.apply(engine::Rect{{0.f, 0.f}, layer.getContentSize()});
        const SDL_FRect rect{box.minX(), box.minY(), box.size.width, box.size.height};
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(m_renderer, &rect);
    }

    // Gathers four vertices and six indices per particle, so the whole system goes out in one call
    // with one texture and one blend mode.
    void drawParticles(const engine::ParticleSystem& system, const engine::AffineTransform& m) {
        const engine::ParticleArrays& p = system.particles();
        SDL_Texture* device = system.getTexture() ? texture(*system.getTexture()) : nullptr;
        if (!device || p.count == 0) {
            return;
        }
        const engine::AffineTransform origin = system.originToNodeTransform();
        m_vertices.clear();
        m_indices.clear();
        for (std::size_t i = 0; i < p.count; ++i) {
            const float half = p.size[i] * 0.5f;
            const engine::Vec2 o = origin.apply(engine::Vec2(p.originX[i], p.originY[i]));
            const engine::Vec2 at{p.x[i] + o.x, p.y[i] + o.y};
            const float rad = -p.rotation[i] * 0.017453292f;
            const float cs = std::cos(rad) * half, sn = std::sin(rad) * half;
            // Expects channels from 0 to 1 and truncates: 0.5 gives 127. A value outside that
            // range may not fit the byte, and the conversion is then undefined.
            const auto to8 = [](float v) { return static_cast<Uint8>(v * 255.f); };
            const SDL_Color color{to8(p.r[i]), to8(p.g[i]), to8(p.b[i]), to8(p.a[i])};
            const int base = static_cast<int>(m_vertices.size());
            // The square's corners turned by rad, from bottom left anticlockwise with y up. A size
            // of 10 without rotation gives (-5,-5), (5,-5), (5,5), (-5,5); the bottom corners take
            // v = 1, the picture's last row.
            const engine::Vec2 corners[4] = {
                {-cs + sn, -sn - cs}, {cs + sn, sn - cs}, {cs - sn, sn + cs}, {-cs - sn, -sn + cs}};
            const SDL_FPoint uv[4] = {{0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}, {0.f, 0.f}};
            for (int k = 0; k < 4; ++k) {
                const engine::Vec2 q = m.apply(at + corners[k]);
                m_vertices.push_back({{q.x, q.y}, color, uv[k]});
            }
            // Two triangles share the diagonal from corner 0 to corner 2; base shifts them to this
            // particle's vertices.
            for (int k : {0, 1, 2, 0, 2, 3}) {
                m_indices.push_back(base + k);
            }
        }
        SDL_SetTextureColorMod(device, 255, 255, 255);
        SDL_SetTextureAlphaMod(device, 255);
        SDL_SetTextureBlendMode(device, engine::sdl::blendModeFor(system.getBlendFunc()));
        SDL_RenderGeometry(m_renderer, device, m_vertices.data(),
                           static_cast<int>(m_vertices.size()), m_indices.data(),
                           static_cast<int>(m_indices.size()));
    }

    SDL_Renderer* m_renderer;
    int m_height;
    std::unordered_map<unsigned, SDL_Texture*> m_textures;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};

} // namespace bench
