#include "activities/shell/ToolStripScene.h"

#include "app/SharedState.h"
#include "engine/nodes/LayerColor.h"

ToolStripScene::ToolStripScene(const ActivitySceneInfo& info)
    : ActivityScene(info),
      m_strip(info.stripPages, info.firstPageRightSwipeHook, info.logsTouchBegan) {}

bool ToolStripScene::init() {
    m_strip.setPageHook([this](const StripPageChange& change) { stripPageChanged(change); });
    return ActivityScene::init();
}

void ToolStripScene::buildActivity() {
    character_design(character_no);
    layer_design();
    // One builder per page, in page order.
    const int pages = m_strip.pages();
    if (pages >= 1) {
        panel_1_tool();
    }
    if (pages >= 2) {
        panel_2_tool();
    }
    if (pages >= 3) {
        panel_3_tool();
    }
    if (pages >= 4) {
        panel_4_tool();
    }
    if (pages >= 5) {
        panel_5_tool();
    }
}

void ToolStripScene::layer_design() {
    m_strip.build(this, info().stripZOrder, sx(), sy());
    scheduleOnce(
        "layer_position", [this](float) { layer_position(); }, ToolStrip::kSlideInDelay);
}

void ToolStripScene::layer_position() {
    m_strip.slideIn();
}

bool ToolStripScene::stripTouchBegan(const std::vector<engine::Touch*>& touches) {
    return !touches.empty() && m_strip.touchBegan(touches.front());
}

StripDrag ToolStripScene::stripTouchMoved(const std::vector<engine::Touch*>& touches) {
    return touches.empty() ? StripDrag::None : m_strip.touchMoved(touches.front());
}

void ToolStripScene::stripTouchEnded(const std::vector<engine::Touch*>& touches) {
    if (!touches.empty()) {
        m_strip.touchEnded(touches.front());
    }
}

void ToolStripScene::stripTouchCancelled(const std::vector<engine::Touch*>& touches) {
    if (!touches.empty()) {
        m_strip.touchCancelled();
    }
}

void ToolStripScene::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    stripTouchBegan(touches);
}

void ToolStripScene::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    stripTouchMoved(touches);
}

void ToolStripScene::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    stripTouchEnded(touches);
}

void ToolStripScene::onTouchesCancelled(const std::vector<engine::Touch*>& touches) {
    stripTouchCancelled(touches);
}
