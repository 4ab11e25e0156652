#include "activities/shell/ToolStripScene.h"

#include "base/SharedState.h"
#include "engine/nodes/LayerColor.h"

ToolStripScene::ToolStripScene(const ActivitySceneInfo& info, ToolStripOptions options)
    : ActivityScene(info), m_strip(info.stripPages, std::move(options)) {}

bool ToolStripScene::init() {
    m_strip.setPageHook([this](const StripPageChange& change) { stripPageChanged(change); });
    m_strip.setMoveHook([this](const StripMove& move) { stripMoved(move); });
    return ActivityScene::init();
}

void ToolStripScene::useTools(std::span<const ToolDef> table, int dragZ) {
    m_tools = ToolShelf(table, dragZ);
}

void ToolStripScene::buildActivity() {
    character_design(character_no);
    layer_design();
    for (int k = 1; k <= m_strip.pages(); ++k) {
        buildPanel(k);
    }
}

void ToolStripScene::buildPanel(int k) {
    m_tools.buildPage(m_strip, stage(), k);
    switch (k) {
    case 1:
        panel_1_tool();
        break;
    case 2:
        panel_2_tool();
        break;
    case 3:
        panel_3_tool();
        break;
    case 4:
        panel_4_tool();
        break;
    case 5:
        panel_5_tool();
        break;
    default:
        break;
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

Tool* ToolStripScene::pickTool(const engine::Vec2& p) {
    // A second finger must neither page the strip under the held tool nor pick up another
    // tool and strand the first one off its page.
    if (m_tools.held()) {
        m_strip.setTouchMode(ToolStrip::kModeTool);
        return nullptr;
    }
    Tool* tool = m_tools.pick(m_strip.currentPage(), p);
    if (tool) {
        m_strip.setTouchMode(ToolStrip::kModeTool);
    }
    return tool;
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
