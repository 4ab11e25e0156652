#pragma once

#include "activities/shell/ActivityScene.h"
#include "activities/shell/ToolStrip.h"

#include <vector>

namespace engine {
class LayerColor;
class Touch;
} // namespace engine

// An activity scene with the tool strip: the frame of ActivityScene plus the strip of
// its row's page count, built by layer_design() and slid in 3 s after creation by
// layer_position().
//
// How a strip activity plugs in
// -----------------------------
// - Builders: override character_design(int), panel_1_tool() .. panel_5_tool(); they
//   run from buildActivity() in the order character_design(character_no),
//   layer_design(), panel_1_tool() .. panel_N_tool(). An activity with another order
//   overrides buildActivity() and calls them itself. Tools go on strip().page(k).
// - Touches: the default handlers below only page the strip. An activity overrides
//   onTouchesBegan/Moved/Ended and calls stripTouchBegan / stripTouchMoved /
//   stripTouchEnded where its own order says, for example:
//
//       void onTouchesBegan(const std::vector<engine::Touch*>& t) override {
//           if (!stripTouchBegan(t)) return;      // not on the strip
//           if (heartBox().containsPoint(strip().touchPoint())) {
//               pickUpTool();                      // ... and then:
//               strip().setTouchMode(ToolStrip::kModeTool); // the drag moves the tool
//           }
//       }
//
// - Page change: override stripPageChanged(); it runs after the strip snapped to another
//   page, and after a long swipe past an end (change.to == change.from: rightward on
//   page 1 only where the row says so, leftward on the last page always).
class ToolStripScene : public ActivityScene {
public:
    // Builds the strip on this layer (row: page count and z-order) and schedules
    // layer_position after 3.0 s.
    void layer_design();
    // Slides the strip in from the left.
    void layer_position();

    ToolStrip& strip() { return m_strip; }
    const ToolStrip& strip() const { return m_strip; }

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;

protected:
    explicit ToolStripScene(const ActivitySceneInfo& info);

    bool init() override;
    // character_design(character_no), layer_design(), panel_1_tool() .. panel_N_tool().
    void buildActivity() override;

    // The activity's builders; nothing here.
    virtual void character_design(int character) { (void)character; }
    virtual void panel_1_tool() {}
    virtual void panel_2_tool() {}
    virtual void panel_3_tool() {}
    virtual void panel_4_tool() {}
    virtual void panel_5_tool() {}

    // The page-change hook; nothing here.
    virtual void stripPageChanged(const StripPageChange& change) { (void)change; }

    // The strip's paging steps on the set's first touch (an empty set does nothing and
    // returns false / StripDrag::None).
    bool stripTouchBegan(const std::vector<engine::Touch*>& touches);
    StripDrag stripTouchMoved(const std::vector<engine::Touch*>& touches);
    void stripTouchEnded(const std::vector<engine::Touch*>& touches);
    void stripTouchCancelled(const std::vector<engine::Touch*>& touches);

private:
    ToolStrip m_strip;
};
