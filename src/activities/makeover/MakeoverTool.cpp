/*
 * Gives the makeover's tools their common pick-up sound and drag behaviour, called from their own
 * touch overrides.
 */
#include "activities/makeover/MakeoverTool.h"

#include "activities/shell/ToolStripScene.h"
#include "toolkit/QelSound.h"

namespace makeover {

void MakeoverTool::holdUp() const {
    m_scene.setting_btn_hide();
    raiseForDrag();
}

void MakeoverTool::selectSound() const {
    QelSound::playEffect(kSelect);
}

} // namespace makeover
