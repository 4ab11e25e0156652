/*
 * The steps shared by the back spa tools: the brush and towel call pickUp from lift and follow
 * from drag, before their own effects.
 */
#include "activities/back_spa/BackSpaTool.h"

#include "activities/shell/ActivityScene.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/QelSound.h"

namespace back_spa {

void BackSpaTool::pickUp(const engine::Vec2& p) const {
    QelSound::playEffect("selection button.mp3");
    showHeld();
    sprite()->setPosition(p);
}

void BackSpaTool::follow(const engine::Vec2& p) const {
    m_scene.setting_btn_hide();
    sprite()->setPosition(p);
    raiseForDrag();
}

} // namespace back_spa
