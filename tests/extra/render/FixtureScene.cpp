/*
 * Builds one scene in which each element tests a different part of drawing: transforms, child
 * order, tint, opacity, visibility, texture rectangles, menus and additive particles. The elements
 * are made from small generated textures scaled up, and pointers to them are handed back so that a
 * test can change one and compare the frames. The scene is already running and has been stepped by
 * a fixed number of frames when the function returns, so it must be called on a fixture that is
 * ready to run.
 */
#include "FixtureScene.h"

#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h"

namespace salon::render_test {

namespace {

// Left half red, right half green, a yellow band over the top quarter: no symmetry, so a
// flip or a wrong rotation shows.
std::uint32_t marker(int x, int y) {
    // Row 0 is the top of the texture, so the band takes rows 0 to 7 of 32.
    if (y < 8) {
        return 0xffff00ffu;
    }
    return x < 32 ? 0xff0000ffu : 0x00ff00ffu;
}

} // namespace

FixtureScene buildFixtureScene(RenderFixture& f) {
    FixtureScene s;
    s.scene = engine::Scene::create();
    s.scene->addChild(engine::LayerColor::create({30, 30, 60, 255}), -10);

    engine::Texture2D* markerTex = f.texture("marker", 64, 32, marker);
    engine::Texture2D* white = f.solid("white", 32, 32, 0xffffffffu);

    s.rotated = engine::Sprite::createWithTexture(markerTex);
    s.rotated->setPosition(230, 820);
    s.rotated->setRotation(30);
    s.rotated->setScaleX(5);
    s.rotated->setScaleY(3);
    s.scene->addChild(s.rotated);

    s.parent = engine::Sprite::createWithTexture(white);
    // Makes the 32 pixel texture 260 points wide. The children inherit this scale, and their
    // positions are in the parent's unscaled 32 by 32 space.
    s.parent->setScale(260.f / 32.f);
    s.parent->setPosition(540, 630);
    s.below = engine::Sprite::createWithTexture(f.solid("blue", 32, 32, 0x0000ffffu));
    s.below->setPosition(26, 26); // over the parent's top-right part
    s.above = engine::Sprite::createWithTexture(f.solid("red", 32, 32, 0xff0000ffu));
    s.above->setPosition(6, 6); // over its bottom-left part
    s.parent->addChild(s.above, 1);
    // Added last but drawn behind the parent because of its negative z. Blue covers 10 to 42 on
    // both axes, so only the part beyond 32 may show; drawn in order of adding, it would hide
    // white and red.
    s.parent->addChild(s.below, -1);
    s.scene->addChild(s.parent, 2);

    s.tinted = engine::Sprite::createWithTexture(white);
    s.tinted->setScale(180.f / 32.f);
    s.tinted->setPosition(110, 440);
    s.tinted->setColor({255, 128, 0});
    s.scene->addChild(s.tinted);

    s.faded = engine::Sprite::createWithTexture(white);
    s.faded->setScale(180.f / 32.f);
    s.faded->setPosition(250, 300);
    s.faded->setOpacity(96);
    s.scene->addChild(s.faded);

    s.hidden = engine::Node::create();
    s.hidden->setVisible(false);
    // Nothing hides this sprite itself. It stays out of the frame only if the renderer skips the
    // children of an invisible node.
    engine::Sprite* secret =
        engine::Sprite::createWithTexture(f.solid("secret", 32, 32, 0xff00ffffu));
    secret->setScale(6);
    secret->setPosition(384, 200);
    s.hidden->addChild(secret);
    s.scene->addChild(s.hidden);

    s.flipped = engine::Sprite::createWithTexture(markerTex);
    // Columns 16 to 47 straddle the border between red and green at 32, so both colours are in the
    // cut-out and the flip swaps their sides.
    s.flipped->setTextureRect({16, 0, 32, 32});
    s.flipped->setFlipX(true);
    s.flipped->setScale(6);
    s.flipped->setPosition(620, 210);
    s.scene->addChild(s.flipped);

    s.glass = engine::LayerColor::create({0, 255, 0, 128}, 260, 160);
    s.glass->setPosition(40, 60);
    s.scene->addChild(s.glass, 3);

    // Written first, because the item below is created from the file's name and not from a
    // texture.
    f.writeImage("button.png", 260, 150, 0xffffffffu);
    engine::MenuItemImage* item = engine::MenuItemImage::create("button.png", "", {});
    item->setPosition(0, 0);
    s.menu = engine::Menu::create({item});
    s.menu->setPosition(600, 930);
    // Set on the menu and not on the item, so the button fades only if opacity is passed down to
    // children.
    s.menu->setOpacity(128);
    s.scene->addChild(s.menu, 4);

    // A grey backdrop under the sparks: adding brightens it far past what plain blending
    // gives, and either differs from no sparks at all.
    engine::Sprite* backdrop =
        engine::Sprite::createWithTexture(f.solid("grey", 32, 32, 0x808080ffu));
    // 240 by 170 points of mid grey. A spark adds 0.6 * 255 = 153 to red's 128, which saturates,
    // while green and blue rise by about 77 and 26.
    backdrop->setScaleX(240.f / 32.f);
    backdrop->setScaleY(170.f / 32.f);
    backdrop->setPosition(120, 650);
    s.scene->addChild(backdrop);

    engine::ParticleConfig sparks;
    sparks.maxParticles = 6;
    sparks.particleLifespan = 10.f;
    sparks.duration = engine::ParticleConfig::kForever;
    sparks.speed = 40.f;
    sparks.angle = 0.f;
    sparks.startParticleSize = 160.f;
    sparks.startColor = {0.6f, 0.3f, 0.1f, 1.f};
    // With equal start and finish colours, a spark's age has no influence on its tint.
    sparks.finishColor = sparks.startColor;
    sparks.blendFunc = {0x302, 1}; // GL_SRC_ALPHA, GL_ONE: additive
    s.sparks = engine::ParticleSystem::createWithConfig(sparks);
    s.sparks->setTexture(white);
    s.sparks->setPosition(40, 650);
    s.scene->addChild(s.sparks, 5);

    f.run(s.scene);
    // A fixed count of steps, not elapsed time, puts the sparks in the same places on every run.
    f.frames(120);
    return s;
}

} // namespace salon::render_test
