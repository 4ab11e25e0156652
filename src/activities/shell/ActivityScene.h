#pragma once

#include "activities/shell/ActivitySceneInfo.h"
#include "activities/shell/Stage.h"
#include "engine/core/Geometry.h"
#include "engine/core/WeakPtr.h"
#include "engine/nodes/Layer.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace engine {
class Menu;
class MenuItemImage;
class ParticleSystem;
class Ref;
class Scene;
class Sprite;
} // namespace engine

// The frame every activity scene shares: the creation sequence, the intro during which
// the scene ignores touches while its spoken line plays, the settings button with its
// two-button panel (back to the activity list, sound on/off), the back key, hiding the
// settings while a tool is dragged, and the completion burst. Everything that differs
// between the six frames comes from the ActivitySceneInfo row handed to the constructor
// (and, for the strip, the activity's ToolStripOptions).
//
// How an activity plugs in
// ------------------------
// An activity scene derives from ActivityScene (the dress-up) or from ToolStripScene (the
// five scenes with a tool strip), passes its row to the constructor and is made with
// ActivityScene::make<T>() / ActivityScene::sceneWith<T>(). The creation sequence (init)
// calls, at their places:
//
//   1. initActivityState()  -- the activity's own fields, after the frame's (step 5);
//   2. buildActivity()      -- the activity's builders (step 8); ToolStripScene runs
//                              character_design(character_no), layer_design() and
//                              panel_1_tool() .. panel_N_tool() by default;
//   3. setting_button_design()  -- the frame's (step 9);
//   4. addActivityNodes()   -- particles and nodes added before the ambient snow (step 10);
//   5. addNodesAfterAmbient() -- nodes that follow the ambient snow (step 10).
//
// Touch handling is the activity's own: it overrides onTouchesBegan/Moved/Ended and, in a
// strip scene, calls the strip steps (ToolStripScene::stripTouchBegan ...) where its own
// order says. While dragging a tool it calls setting_btn_hide(), and setting_btn_show()
// when the tool is put back; a finished step calls create_complete_particle(). Looping
// tool sounds go through playLoop() and stopAllSounds(), so that leaving the scene can
// stop them. stage() places and parks its pictures at design points.
//
// Lifetime: the layer lives alone in its scene; every pointer it keeps is non-owning (the
// node tree owns the nodes). Timers and actions belong to the layer and stop with it.
class ActivityScene : public engine::Layer {
public:
    // Seconds the settings button stays unavailable after a press.
    static constexpr float kSettingsLockSeconds = 1.1f;
    // Seconds between the activity-list button and the activity select screen.
    static constexpr float kLeaveDelaySeconds = 2.0f;

    // A new layer of type T after its creation sequence, autoreleased; null when the
    // creation failed (the layer is then destroyed).
    template <class T, class... Args>
    static T* make(Args&&... args) {
        auto* layer = new T(std::forward<Args>(args)...);
        // Through the base: init() is protected in every scene class.
        if (!static_cast<ActivityScene*>(layer)->init()) {
            layer->release();
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    // A new scene holding a new layer of type T as its only child.
    template <class T, class... Args>
    static engine::Scene* sceneWith(Args&&... args) {
        return wrapInScene(make<T>(std::forward<Args>(args)...));
    }

    const ActivitySceneInfo& info() const { return m_info; }
    std::string className() const override { return m_info.className; }

    // --- the frame's operations -------------------------------------------------------
    // Builds the settings, activity-list and sound buttons, each in its own menu, and
    // starts the settings button's opening flip.
    void setting_button_design();
    // Button callbacks: open or close the panel; leave for the activity list; sound on/off.
    void Setting(engine::Ref* sender = nullptr);
    void Level(engine::Ref* sender = nullptr);
    void Sound(engine::Ref* sender = nullptr);
    // Presents the activity select screen.
    void send_to_level();
    // Touch on for the layer and the settings menu (end of the intro).
    void TouchEnable();
    // Touch on for the settings menu again, after a press.
    void setting_btn_touchEnable();
    // Hide / show the three settings pictures while a tool is dragged (only in scenes
    // whose row says so; elsewhere nothing happens). The menus stay where they are.
    void setting_btn_hide();
    void setting_btn_show();
    // The completion burst: "Sound Particle.m4a" and "ToolFinish_phase1.plist" at the
    // screen's centre (nothing in a scene without a burst). The burst stays in the tree.
    void create_complete_particle();

    // The back key: the activity select screen at once, whatever the scene is doing.
    void onBackKey() override;
    // Leaving (for whatever screen): the looping sounds this scene started stop with it.
    void onExit() override;

    // --- sounds -----------------------------------------------------------------------
    // A looping effect, remembered so that leaving the scene stops it; returns its id.
    unsigned playLoop(const std::string& file);
    // Every sound effect stops (loops included); nothing is left to stop on leaving.
    void stopAllSounds();

    // --- what the activity and tests read ---------------------------------------------
    bool isPanelOpen() const { return m_panelOpen; }
    engine::MenuItemImage* settingButton() const { return m_settingBtn; }
    engine::MenuItemImage* levelButton() const { return m_levelBtn; }
    engine::MenuItemImage* soundButton() const { return m_soundBtn; }
    engine::Menu* settingMenu() const { return m_settingMenu; }
    engine::Menu* levelMenu() const { return m_levelMenu; }
    engine::Menu* soundMenu() const { return m_soundMenu; }
    engine::Sprite* background() const { return m_background; }
    // The last burst created; null before the first.
    engine::ParticleSystem* completeParticle() const { return m_completeParticle.get(); }

    // The layout rule of the window at creation: W / 768, H / 1024, their mean, design
    // points in window points, pictures placed and parked.
    const Stage& stage() const { return m_stage; }
    float sx() const { return m_stage.sx(); }
    float sy() const { return m_stage.sy(); }
    float meanRatio() const { return m_stage.meanRatio(); }
    engine::Vec2 designPoint(float x, float y) const { return m_stage.point(x, y); }

protected:
    explicit ActivityScene(const ActivitySceneInfo& info);

    // The creation sequence; false when the engine layer could not be set up.
    virtual bool init();

    // Hooks of the creation sequence (see the class comment); all do nothing here.
    virtual void initActivityState() {}
    virtual void buildActivity() {}
    virtual void addActivityNodes() {}
    virtual void addNodesAfterAmbient() {}
    // The activity-list button was pressed: touch is already off, the scene leaves in
    // 2.0 s. Nothing here.
    virtual void levelPressed() {}

    // The window size stored at creation.
    const engine::Size& winSize() const { return m_stage.window(); }

private:
    static engine::Scene* wrapInScene(engine::Layer* layer);
    engine::Vec2 hiddenMenuPosition() const;
    // Fold flat, pause, unfold to just below the design scale.
    void runFlip(engine::MenuItemImage* button, float endScaleX, float endScaleY);

    const ActivitySceneInfo& m_info;
    Stage m_stage;
    bool m_panelOpen = false;

    engine::Sprite* m_background = nullptr;
    engine::MenuItemImage* m_settingBtn = nullptr;
    engine::MenuItemImage* m_levelBtn = nullptr;
    engine::MenuItemImage* m_soundBtn = nullptr;
    engine::Menu* m_settingMenu = nullptr;
    engine::Menu* m_levelMenu = nullptr;
    engine::Menu* m_soundMenu = nullptr;
    engine::WeakPtr<engine::ParticleSystem> m_completeParticle;

    // Loops started since the last stopAllSounds. A scene runs one or two at a time; past
    // the capacity the oldest entry is forgotten.
    static constexpr std::size_t kLoopCapacity = 8;
    std::array<unsigned, kLoopCapacity> m_loops{};
    std::size_t m_loopCount = 0;
};
