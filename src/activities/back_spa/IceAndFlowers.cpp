/*
 * Lays three ice cubes on marks on the girl's back and decorates the back with flowers, keeping
 * the two treatments exclusive. Both are laid during a drag, as soon as the cube meets its mark or
 * the finger enters the flower area; release then plays the sounds and tidies up. The cubes and
 * the flower reach each other through the group: a cube's drag sends the flower home, and lifting
 * the flower restores the cubes. State holds what is laid and which treatments have been used,
 * which decides the closing thanks.
 */
#include "activities/back_spa/IceAndFlowers.h"

#include "activities/shell/Boxes.h"
#include "activities/shell/ToolStripScene.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/QelActions.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"

#include <algorithm>
#include <string>

namespace back_spa {
namespace {

constexpr int kLaidMarkZ = 4;
const char* const kIceImage = "Back_spa_ice.png";
const char* const kShadowImage = "Back_spa_ice_shadow.png";
const char* const kFullBowl = "Back_spa_bowl-button.png";
const char* const kEmptyBowl = "Back_spa_bowl-button-1.png";
// The cubes go back to the plate in this order.
constexpr int kPlateOrder[kCubes] = {1, 2, 0};

} // namespace

// Each cube and the flower read the scene through the group as they are built, so m_scene must
// remain declared ahead of them.
IceAndFlowers::IceAndFlowers(ToolStripScene& scene, State& state)
    : m_scene(scene), m_state(state), m_cubes{{{*this, 0}, {*this, 1}, {*this, 2}}},
      m_flower(*this) {}

void IceAndFlowers::addTo(ToolShelf& shelf) {
    // Where cubes overlap, the lowest-numbered one is taken.
    for (Cube& cube : m_cubes) {
        shelf.add(cube);
    }
    shelf.add(m_flower);
}

int IceAndFlowers::cubesPlaced() const {
    return static_cast<int>(std::count(m_state.icePlaced.begin(), m_state.icePlaced.end(), true));
}

void IceAndFlowers::bowlShows(const char* image) const {
    if (engine::Sprite* bowl = m_scene.tools().sprite(kBowl)) {
        QelImage::imageChange(bowl, image);
    }
}

// Only positions and flags change here. A hidden cube stays hidden, and so out of reach of grip(),
// until restoreCubes shows it.
void IceAndFlowers::cubesToPlate() {
    for (int k : kPlateOrder) {
        m_scene.stage().place(m_scene.tools().sprite(kIceCube1 + k), kTools[kIceCube1 + k].home);
    }
    m_state.icePlaced.fill(false);
}

// Shows the cubes where they are without moving them; the flower's lift adds the glide home.
void IceAndFlowers::restoreCubes() {
    for (int k = 0; k < kCubes; ++k) {
        QelImage::applyHidden(m_scene.tools().sprite(kIceCube1 + k), false);
        QelImage::applyHidden(m_state.target[k], true);
        QelImage::imageChange(m_state.target[k], kShadowImage);
    }
    m_state.icePlaced.fill(false);
}

void IceAndFlowers::flowersOff() {
    QelImage::applyHidden(m_state.backFlowers, true);
    m_flower.goHome();
    m_state.flowersPlaced = false;
}

void IceAndFlowers::feeling_cold() const {
    QelSound::playEffect("feeling cold.mp3");
}

void IceAndFlowers::thank_u() const {
    QelSound::playEffect("thank you.mp3");
}

// --- cubes ------------------------------------------------------------------------------

IceAndFlowers::Cube::Cube(IceAndFlowers& ice, int k)
    : CarriedTool(kIceCube1 + k, ice.m_scene), m_ice(ice), m_k(k) {}

const engine::Node* IceAndFlowers::Cube::grip() const {
    return sprite()->isVisible() ? sprite() : nullptr;
}

Tool::Lift IceAndFlowers::Cube::lift(const engine::Vec2& p) {
    pickUp(p);
    QelImage::applyHidden(m_ice.m_state.target[m_k], false);
    return Lift::Taken;
}

void IceAndFlowers::Cube::drag(const engine::Vec2& p) {
    State& state = m_ice.m_state;
    // Repeated on every move, so the flowers are off before this cube can be laid.
    state.flowersPlaced = false;
    m_ice.m_flower.goHome();
    QelImage::applyHidden(state.backFlowers, true);
    follow(p);
    engine::Sprite* mark = state.target[m_k];
    // Once set, the flag survives the rest of the drag: a finger that moves on past the mark does
    // not lift the cube out again.
    if (Boxes::meet(sprite(), mark)) {
        state.used.ice = true;
        QelImage::imageChange(mark, kIceImage);
        scene().reorderChild(mark, kLaidMarkZ);
        QelImage::applyHidden(sprite(), true);
        state.icePlaced[m_k] = true;
    }
}

void IceAndFlowers::Cube::release() {
    State& state = m_ice.m_state;
    if (!state.icePlaced[m_k]) {
        // The glide started by the flower's lift may still be running; it would go on moving the
        // cube after it is put down.
        sprite()->stopAllActions();
        raise(kRestZ);
        QelImage::applyHidden(state.target[m_k], true);
        stage().place(sprite(), def().home);
        return;
    }
    // The hidden cube waits exactly on its mark, so when the flower brings the cubes back it is
    // seen gliding from there to the plate.
    sprite()->setPosition(state.target[m_k]->getPosition());
    QelSound::playEffect("ice.mp3");
    QelSound::playEffect("ops ice.mp3");
    // A timer per cube: a second cube laid within the second must not put off the line of
    // the first.
    IceAndFlowers& ice = m_ice;
    // Cubes released at 0 s and 0.5 s give their lines at 1 s and 1.5 s, under the keys
    // feeling_cold_1 and feeling_cold_2 for the first two cubes.
    scene().scheduleOnce(
        "feeling_cold_" + std::to_string(m_k + 1), [&ice](float) { ice.feeling_cold(); }, 1.0f);
    // A laid cube is hidden and cannot be taken again, so this fires once until the cubes
    // come back to the plate.
    if (m_ice.cubesPlaced() == kCubes) {
        QelSound::playEffect("ahaaa.mp3");
        scene().create_complete_particle();
        QelSound::playEffect("Sound Particle.m4a");
    }
}

// --- flower -----------------------------------------------------------------------------

IceAndFlowers::Flower::Flower(IceAndFlowers& ice) : CarriedTool(kFlower, ice.m_scene), m_ice(ice) {}

void IceAndFlowers::Flower::goHome() const {
    putBack();
    m_ice.bowlShows(kFullBowl);
}

Tool::Lift IceAndFlowers::Flower::lift(const engine::Vec2& p) {
    pickUp(p);
    m_laid = false;
    m_ice.bowlShows(kEmptyBowl);
    // Must come before the glide, so that laid cubes are visible while they travel the 0.3 seconds
    // home.
    m_ice.restoreCubes();
    for (int k : kPlateOrder) {
        engine::Sprite* cube = m_ice.m_scene.tools().sprite(kIceCube1 + k);
        const engine::Vec2 home = stage().point(kTools[kIceCube1 + k].home);
        QelImage::applyAction(cube, QelMoveTo::applyMove(0.3f, home.x, home.y));
    }
    return Lift::Taken;
}

void IceAndFlowers::Flower::drag(const engine::Vec2& p) {
    // Without this stop, follow() would bring the parked flower back under the finger and each
    // further move inside the area would fire another burst.
    if (m_laid) {
        return;
    }
    follow(p);
    if (!kFlowerArea.holds(stage(), p)) {
        return;
    }
    State& state = m_ice.m_state;
    state.used.flowers = true;
    QelImage::applyHidden(state.backFlowers, false);
    stage().park(sprite());
    state.flowersPlaced = true;
    m_laid = true;
    scene().create_complete_particle();
}

// A flower that was not laid returns to a full bowl. A laid one stays parked and its bowl empty
// until goHome runs, from a cube's drag or flowersOff.
void IceAndFlowers::Flower::release() {
    if (!m_laid) {
        sprite()->stopAllActions();
        goHome();
        return;
    }
    // Every effect has stopped with the touch: the flower lines are heard in full.
    m_laid = false;
    QelSound::playEffect("plant put.mp3");
    QelSound::playEffect("what a fragrance.mp3");
    State& state = m_ice.m_state;
    // The drag has already marked the flowers as used, so the flower can itself be the treatment
    // that completes the set. The thanked flag keeps later flowers from repeating the line.
    if (state.used.all() && !state.thanked) {
        state.thanked = true;
        IceAndFlowers& ice = m_ice;
        scene().scheduleOnce(
            "thank_u", [&ice](float) { ice.thank_u(); }, 1.0f);
    }
}

} // namespace back_spa
