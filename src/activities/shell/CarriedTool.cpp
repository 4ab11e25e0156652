/*
 * Supplies the steps from which a carried tool builds its lift and drag; they keep no state of
 * their own and act only on the sprite, the scene's settings and the sound.
 */
#include "activities/shell/CarriedTool.h"

#include "activities/shell/ToolStripScene.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/QelSound.h"

void CarriedTool::pickSound() const {
    QelSound::playEffect(m_pickSound);
}

void CarriedTool::pickUp(const engine::Vec2& p) const {
    pickSound();
    showHeld();
    moveTo(p);
}

void CarriedTool::moveTo(const engine::Vec2& p) const {
    sprite()->setPosition(p);
}

void CarriedTool::holdUp() const {
    m_scene.setting_btn_hide();
    raiseForDrag();
}

void CarriedTool::follow(const engine::Vec2& p) const {
    m_scene.setting_btn_hide();
    moveTo(p);
    raiseForDrag();
}
