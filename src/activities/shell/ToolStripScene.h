#pragma once

#include "activities/shell/ActivityScene.h"
#include "activities/shell/ToolGroup.h"
#include "activities/shell/ToolShelf.h"
#include "activities/shell/ToolStrip.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace engine {
class LayerColor;
class Touch;
} // namespace engine

// An activity scene with the tool strip: the frame of ActivityScene plus the strip of
// its row's page count, built by layer_design() and slid in 3 s after creation by
// layer_position(), and the shelf of tools on its pages.
//
// How a strip activity plugs in
// -----------------------------
// - Rules: the constructor takes the strip's options (which pages a swipe reaches, the
//   page-1 hook, the began log, the finish order); the hooks in them are this class's
//   virtuals below.
// - Tools: useTools(table, groups) in the constructor: every ToolGroup, in the order a
//   touch tests them, binds its tools to their rows. The pictures of page k's rows are
//   made just before panel_k_tool() runs; the builders add the scene nodes that go with
//   the page.
// - Builders: override character_design(int), panel_1_tool() .. panel_5_tool(); they
//   run from buildActivity() in the order character_design(character_no),
//   layer_design(), panel_1_tool() .. panel_N_tool(). An activity with another order
//   overrides buildActivity() and calls buildPanel(k) itself.
// - Touches: this class routes the first touch of every set (window points):
//     began:     the strip's step, then touchBegan(p, onStrip): by default the tool
//                under the finger is picked when the touch began on the strip;
//     moved:     the strip's step, then touchMoved(p): by default the held tool follows;
//     ended / cancelled: touchFinishing(p, cancelled), then the steps of the options'
//                finishOrder (stopping the sounds, showing the settings, ending the
//                strip's touch, touchFinished(p, cancelled), releasing the tool).
// - Page change: override stripPageChanged(); it runs after the strip snapped to another
//   page, and after a long swipe past an end (change.to == change.from: rightward on
//   page 1 only where the options say so, leftward on the last swipe page always).
//   stripMoved() runs after every counted move of a paging touch.
class ToolStripScene : public ActivityScene {
public:
    // Builds the strip on this layer (row: page count and z-order) and schedules
    // layer_position after 3.0 s.
    void layer_design();
    // Slides the strip in from the left.
    void layer_position();

    ToolStrip& strip() { return m_strip; }
    const ToolStrip& strip() const { return m_strip; }
    ToolShelf& tools() { return m_tools; }
    const ToolShelf& tools() const { return m_tools; }

    // The router above; an empty set (or a null first touch) does nothing.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;

protected:
    explicit ToolStripScene(const ActivitySceneInfo& info, ToolStripOptions options = {});

    bool init() override;
    // character_design(character_no), layer_design(), buildPanel(1) .. buildPanel(N).
    void buildActivity() override;

    // The tool table and the groups whose tools are bound to its rows, in the order a
    // touch tests them; `dragZ` is the z-order a dragged tool takes on its page.
    void useTools(std::span<const ToolDef> table, std::initializer_list<ToolGroup*> groups,
                  int dragZ = 500);
    // Page k's tool pictures, then panel_k_tool().
    void buildPanel(int k);

    // The activity's builders; nothing here.
    virtual void character_design(int character) { (void)character; }
    virtual void panel_1_tool() {}
    virtual void panel_2_tool() {}
    virtual void panel_3_tool() {}
    virtual void panel_4_tool() {}
    virtual void panel_5_tool() {}

    // The touch hooks (window points); see the router above.
    virtual void touchBegan(const engine::Vec2& p, bool onStrip);
    virtual void touchMoved(const engine::Vec2& p);
    virtual void touchFinishing(const engine::Vec2& p, bool cancelled) {
        (void)p;
        (void)cancelled;
    }
    virtual void touchFinished(const engine::Vec2& p, bool cancelled) {
        (void)p;
        (void)cancelled;
    }

    // The strip's hooks; nothing here.
    virtual void stripPageChanged(const StripPageChange& change) { (void)change; }
    virtual void stripMoved(const StripMove& move) { (void)move; }

    // The strip's paging steps on the set's first touch (an empty set does nothing and
    // returns false / StripDrag::None).
    bool stripTouchBegan(const std::vector<engine::Touch*>& touches);
    StripDrag stripTouchMoved(const std::vector<engine::Touch*>& touches);
    void stripTouchEnded(const std::vector<engine::Touch*>& touches);
    void stripTouchCancelled(const std::vector<engine::Touch*>& touches);

    // The held tool. pickTool: a touch began on the strip at p; the tool under it on the
    // page in view is lifted and held, and the strip does not page during this touch.
    // While a tool is held already (a second finger) nothing is picked and the new touch
    // does not page either. Returns the tool picked, or null.
    Tool* pickTool(const engine::Vec2& p);
    void dragTool(const engine::Vec2& p) { m_tools.drag(p); }
    void releaseTool() { m_tools.release(); }

private:
    void finishTouch(const std::vector<engine::Touch*>& touches, bool cancelled);

    FinishOrder m_finishOrder;
    ToolStrip m_strip;
    ToolShelf m_tools;
};
