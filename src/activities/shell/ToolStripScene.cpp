/*
 * Joins the paged strip and the tool shelf to the scene's building and touch events. Building
 * makes the strip first and then fills its pages one by one. A touch goes to the strip before the
 * tools: the strip arms paging, and a picked tool switches it off again through the strip's touch
 * mode. The end of a touch runs a configurable list of steps, which a cancelled touch shares.
 */
#include "activities/shell/ToolStripScene.h"

#include "base/SharedState.h"
#include "engine/nodes/LayerColor.h"
#include "engine/touch/Touch.h"

ToolStripScene::ToolStripScene(const ActivitySceneInfo& info, ToolStripOptions options)
    : ActivityScene(info), m_finishOrder(options.finishOrder),
      m_strip(info.stripPages, std::move(options)) {}

bool ToolStripScene::init() {
    // Both hooks replace any that came with the options, so an activity hears of paging through
    // the virtuals. The lambdas hold a bare this, which the strip, a member, does not outlive.
    m_strip.setPageHook([this](const StripPageChange& change) { stripPageChanged(change); });
    m_strip.setMoveHook([this](const StripMove& move) { stripMoved(move); });
    return ActivityScene::init();
}

void ToolStripScene::useTools(std::span<const ToolDef> table,
                              std::initializer_list<ToolGroup*> groups, int dragZ) {
    // The whole shelf is replaced, dropping earlier bindings, sprites and any held tool, so this
    // belongs before the pages are built.
    m_tools = ToolShelf(table, dragZ);
    for (ToolGroup* group : groups) {
        group->addTo(m_tools);
    }
}

void ToolStripScene::buildActivity() {
    character_design(character_no);
    // The pages exist only once the strip is built, so this precedes every buildPanel() call.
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
    // A strip may have up to 8 pages; pages 6 to 8 get their table pictures but have no builder of
    // their own.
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
        // The new touch has just armed paging if it began on the strip, so the mode is set back
        // here.
        m_strip.setTouchMode(ToolStrip::kModeTool);
        return nullptr;
    }
    Tool* tool = m_tools.pick(m_strip.currentPage(), p);
    // A miss leaves paging armed, so a swipe that starts between the tools still turns the page.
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

namespace {

// The touch a set is routed by: its first, when there is one.
engine::Touch* firstTouch(const std::vector<engine::Touch*>& touches) {
    return touches.empty() ? nullptr : touches.front();
}

} // namespace

void ToolStripScene::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    const engine::Touch* touch = firstTouch(touches);
    if (!touch) {
        return;
    }
    // The strip's step must run before touchBegan(): the other way round it would arm paging again
    // after pickTool() had switched it off.
    const bool onStrip = stripTouchBegan(touches);
    touchBegan(touch->getLocation(), onStrip);
}

void ToolStripScene::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    const engine::Touch* touch = firstTouch(touches);
    if (!touch) {
        return;
    }
    stripTouchMoved(touches);
    touchMoved(touch->getLocation());
}

void ToolStripScene::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    finishTouch(touches, false);
}

void ToolStripScene::onTouchesCancelled(const std::vector<engine::Touch*>& touches) {
    finishTouch(touches, true);
}

void ToolStripScene::touchBegan(const engine::Vec2& p, bool onStrip) {
    if (onStrip) {
        pickTool(p);
    }
}

void ToolStripScene::touchMoved(const engine::Vec2& p) {
    dragTool(p);
}

void ToolStripScene::finishTouch(const std::vector<engine::Touch*>& touches, bool cancelled) {
    const engine::Touch* touch = firstTouch(touches);
    if (!touch) {
        return;
    }
    const engine::Vec2 p = touch->getLocation();
    touchFinishing(p, cancelled);
    // Only listed steps run. The default order is EndStrip, Release and three zero-filled None
    // slots, so it never calls touchFinished(). An order without Release leaves the tool held, and
    // pickTool() then refuses later touches until releaseTool() is called.
    for (const FinishStep step : m_finishOrder) {
        switch (step) {
        case FinishStep::StopSounds:
            stopAllSounds();
            break;
        case FinishStep::ShowSettings:
            setting_btn_show();
            break;
        case FinishStep::EndStrip:
            if (cancelled) {
                stripTouchCancelled(touches);
            } else {
                stripTouchEnded(touches);
            }
            break;
        case FinishStep::Finished:
            touchFinished(p, cancelled);
            break;
        case FinishStep::Release:
            releaseTool();
            break;
        case FinishStep::None:
            break;
        }
    }
}
