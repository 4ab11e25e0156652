/*
 * Keeps m_on so that repeated moves inside start the loop once; a move outside stops all effects
 * even when this loop was off.
 */
#include "activities/shell/LoopSound.h"

#include "activities/shell/ActivityScene.h"

void LoopSound::stay(ActivityScene& scene, bool inside) {
    if (inside) {
        if (!m_on) {
            scene.playLoop(m_file);
            m_on = true;
        }
        return;
    }
    m_on = false;
    scene.stopAllSounds();
}
