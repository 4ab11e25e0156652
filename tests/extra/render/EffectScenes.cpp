/*
 * Builds the scenes that effects and transitions are drawn from, with all textures generated in
 * code so that no image files are needed. A shared pattern of coloured quarters marks the cards,
 * which makes a turn, flip or shift recognisable. The builders only assemble nodes and return
 * them; running the scene and stepping frames is left to the caller.
 */
#include "EffectScenes.h"

#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"

#include <cstdio>

namespace salon::render_test {

namespace {

// Four quarters (red, green, blue, white from the top-left, clockwise) in a black frame.
std::uint32_t quarters(int x, int y, int w, int h) {
    // The frame is 6 pixels wide and is tested first, so it cuts into all four quarters. In a 60
    // by 80 picture, (30, 10) is green and (30, 40) is white.
    if (x < 6 || y < 6 || x >= w - 6 || y >= h - 6) {
        return 0x000000ffu;
    }
    const bool right = x >= w / 2, bottom = y >= h / 2;
    if (!bottom) {
        return right ? 0x20c020ffu : 0xe02020ffu;
    }
    return right ? 0xf0f0f0ffu : 0x2040e0ffu;
}

engine::Sprite* sprite(RenderFixture& f, const std::string& key, int w, int h, std::uint32_t rgba,
                       float x, float y) {
    engine::Sprite* s = engine::Sprite::createWithTexture(f.solid(key, w, h, rgba));
    s->setPosition(x, y);
    return s;
}

} // namespace

engine::Scene* buildOldScene(RenderFixture& f) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({30, 50, 110, 255}), -1);
    engine::Sprite* card = engine::Sprite::createWithTexture(
        f.texture("old-card", 60, 80, [](int x, int y) { return quarters(x, y, 60, 80); }));
    card->setScale(5.f);
    card->setPosition(250, 700);
    scene->addChild(card);
    engine::Sprite* bar = sprite(f, "old-bar", 40, 40, 0xffd000ffu, 560, 260);
    // The 40 by 40 square becomes a bar of 320 by 60 before it is turned.
    bar->setScaleX(8.f);
    bar->setScaleY(1.5f);
    bar->setRotation(-25.f);
    scene->addChild(bar);
    return scene;
}

engine::Scene* buildNewScene(RenderFixture& f) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({230, 130, 40, 255}), -1);
    // The axes are swapped, so this card is no copy of the old one: texture pixel (45, 10) asks
    // for quarters(10, 45) and is blue. The modulo keeps the first argument below the width of 60
    // for the rows from 60 to 79, where the pattern starts again.
    engine::Sprite* card = engine::Sprite::createWithTexture(
        f.texture("new-card", 60, 80, [](int x, int y) { return quarters(y % 60, x, 60, 80); }));
    card->setScale(4.f);
    card->setPosition(540, 300);
    scene->addChild(card);
    scene->addChild(sprite(f, "new-square", 200, 200, 0x600080ffu, 200, 820));
    engine::Sprite* bar = sprite(f, "new-bar", 600, 50, 0x103010ffu, 384, 560);
    scene->addChild(bar);
    return scene;
}

GridStage buildGridStage(RenderFixture& f) {
    GridStage s;
    s.scene = engine::Scene::create();
    s.scene->addChild(
        engine::Sprite::createWithTexture(
            f.texture("stripes", 768, 1024,
                      [](int x, int y) { return ((x + y) / 48) % 2 ? 0x304050ffu : 0x506070ffu; })),
        -1);
    // This has to come before the card is added: the backdrop is the only child now, so front()
    // can't be another node.
    s.scene->getChildren().front()->setPosition(384, 512);
    s.card = engine::Sprite::createWithTexture(f.texture("grid-card", 320, 400, [](int x, int y) {
        // A transparent margin of 16 around the quartered card.
        if (x < 16 || y < 16 || x >= 304 || y >= 384) {
            return 0x00000000u;
        }
        // Shifting by the margin and shrinking the size by twice the margin (320 - 32, 400 - 32)
        // keeps the quarters centred: pixel (160, 200) becomes (144, 184), the first one of the
        // white quarter.
        return quarters(x - 16, y - 16, 288, 368);
    }));
    s.card->setPosition(384, 512);
    s.scene->addChild(s.card);
    return s;
}

std::string numbered(int n, const std::string& name) {
    char number[8];
    // Two digits with a leading zero, so 3 gives "03-" and names sort in numeric order up to 99.
    std::snprintf(number, sizeof number, "%02d", n);
    return std::string(number) + "-" + name;
}

} // namespace salon::render_test
