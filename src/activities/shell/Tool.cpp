/*
 * Supplies the picture and z-order changes that concrete tools use between lift and release. They
 * rely on the row, stage and sprite being bound first, as those pointers start null and are not
 * checked.
 */
#include "activities/shell/Tool.h"

#include "activities/shell/Stage.h"
#include "activities/shell/ToolDef.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/QelImage.h"

const engine::Node* Tool::grip() const {
    return m_sprite;
}

void Tool::showHeld() const {
    if (m_def->heldImage) {
        QelImage::imageChange(m_sprite, m_def->heldImage);
    }
}

// Tests heldImage because without one showHeld() never changed the picture.
void Tool::showOnStrip() const {
    if (m_def->heldImage) {
        QelImage::imageChange(m_sprite, m_def->stripImage);
    }
}

void Tool::raise(int z) const {
    m_sprite->getParent()->reorderChild(m_sprite, z);
}

void Tool::putBack() const {
    showOnStrip();
    stage().place(m_sprite, m_def->home);
    raise(m_def->putBackZ());
}
