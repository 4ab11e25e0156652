#pragma once

#include "activities/shell/ToolStripScene.h"
#include "engine/actions/Animation.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Node;
class ParticleSystem;
class Scene;
class Sprite;
class Touch;
} // namespace engine

// Activity scene: the face makeover. The girl's dirty face is treated with tools from a
// five-page strip, in any order and as often as the player likes:
//   page 1  cream heart (purple face pack) and shower: washes the pack and the dirt off;
//   page 2  pimple remover; pink dot cream brush and shower: washes the pimple dots off;
//   page 3  tweezer for the stray eyebrow hairs; green scrub brush and shower: the spots;
//   page 4  lemon slices laid on the eyes, the steamer that takes them off and brings
//           29 water drops, the towel that wipes them;
//   page 5  perfume: every third spray earns a line.
// Each finished step fires the completion burst. The frame (settings, back key, intro,
// strip paging) is ToolStripScene's with the kMakeOver_1Info row.
//
// Spaces: scene nodes live in the layer's space (window points); tools live on their
// strip page, whose space is the layer's while that page is shown. Hit tests compare
// bounding boxes, so the sizes of the invisible hit pictures ("Dummy.png",
// "shower_dummy.png", "Makeover_dummy_hide.png") decide how close a tool must come.
//
// Every pointer below is non-owning: the node tree owns the nodes.
class MakeOver_1 : public ToolStripScene {
public:
    static constexpr int kPimples = 11;
    static constexpr int kLeftHairs = 4;
    static constexpr int kRightHairs = 7;
    static constexpr int kDrops = 29;
    static constexpr int kDropFrames = 30;

    // Eye-lemon tags and the steamer's tags.
    static constexpr int kLemonNotPlaced = 10;
    static constexpr int kLemonPlaced = 20;
    static constexpr int kSteamerMayComplete = 1;
    static constexpr int kSteamerCompleted = 2;
    // Water-drop tags: shown and not yet wiped, or wiped.
    static constexpr int kDropShown = 2;
    static constexpr int kDropWiped = 1;

    // The tool the current touch holds; at most one.
    enum class HeldTool {
        None,
        CreamHeart,
        Shower1,
        Shower2,
        Shower3,
        PimpleRemover,
        DotCreamBrush,
        Tweezer,
        ScrubBrush,
        LemonSlice1,
        LemonSlice2,
        Steamer,
        Towel,
        PerfumeBottle,
    };

    // A new scene holding a new MakeOver_1 layer.
    static engine::Scene* scene();
    // A new layer after its creation sequence, autoreleased; null when creation failed.
    static MakeOver_1* create();

    // Use create(): the constructor alone does not build the scene.
    MakeOver_1();

    // --- the scene's operations ---------------------------------------------------------
    // Takes both slices off the eyes and completes the lemon step (once per steamer drag).
    void both_lemon_placed();
    // Starts the drop's 30-frame animation, repeated forever; the scene keeps the last
    // animation made.
    void WaterDropAnimation(engine::Node* drop);
    // The perfume mist: shown with its sound (every third time with a line and the burst),
    // and parked again.
    void spray_particle();
    void spray_particle_remove();

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    // A cancelled touch puts its tool back and silences it, as a lifted finger does.
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;

    // --- what tests read ----------------------------------------------------------------
    HeldTool heldTool() const { return m_held; }
    engine::Sprite* character() const { return m_character; }
    engine::Sprite* headTowel() const { return m_headTowel; }
    engine::Sprite* leftHair(int i) const { return at(m_leftHair, kLeftHairs, i); }
    engine::Sprite* rightHair(int i) const { return at(m_rightHair, kRightHairs, i); }
    engine::Sprite* purpleMask() const { return m_purpleMask; }
    engine::Sprite* pinkMask() const { return m_pinkMask; }
    engine::Sprite* greenMask() const { return m_greenMask; }
    engine::Sprite* dirt() const { return m_dirt; }
    engine::Sprite* pimpleDots() const { return m_pimpleDots; }
    engine::Sprite* pimple(int i) const { return at(m_pimple, kPimples, i); }
    engine::Sprite* faceSpots() const { return m_faceSpots; }
    engine::Sprite* eyeLemon(int k) const { return at(m_eyeLemon, 2, k); }
    int eyeMark(int k) const { return k == 1 || k == 2 ? m_eyeMark[k - 1] : 0; }
    engine::Sprite* waterDrop(int i) const { return at(m_drop, kDrops, i); }
    engine::Sprite* perfumeShadow() const { return m_perfumeShadow; }
    engine::Sprite* faceZone() const { return m_faceZone; }
    engine::Sprite* showerZone() const { return m_showerZone; }
    engine::Sprite* washZone() const { return m_washZone; }
    engine::Sprite* tipMarker() const { return m_tipMarker; }
    engine::Sprite* touchMarker() const { return m_touchMarker; }
    engine::ParticleSystem* showerWater() const { return m_showerWater; }
    engine::ParticleSystem* perfumeMist() const { return m_perfumeMist; }
    // The steam of the current or last steamer drag; null before the first.
    engine::ParticleSystem* steamParticle() const { return m_steam; }
    engine::Animation* lastDropAnimation() const { return m_dropAnimation.get(); }

    // Page tools.
    engine::Sprite* creamHeart() const { return m_creamHeart; }
    // The shower of page 1, 2 or 3.
    engine::Sprite* shower(int page) const { return at(m_shower, 3, page); }
    engine::Sprite* pimpleRemover() const { return m_pimpleRemover; }
    engine::Sprite* dotCreamBrush() const { return m_dotCreamBrush; }
    engine::Sprite* tweezer() const { return m_tweezer; }
    engine::Sprite* scrubBrush() const { return m_scrubBrush; }
    engine::Sprite* towel() const { return m_towel; }
    engine::Sprite* steamer() const { return m_steamer; }
    engine::Sprite* lemonSlice(int k) const { return at(m_lemonSlice, 2, k); }
    engine::Sprite* perfumeBottle() const { return m_perfumeBottle; }

    // The eye targets, window points: 1 left, 2 right.
    engine::Rect eyeTarget(int k) const { return k == 2 ? m_rightTarget : m_leftTarget; }

    bool purpleApplied() const { return m_purpleApplied; }
    bool pinkApplied() const { return m_pinkApplied; }
    bool greenApplied() const { return m_greenApplied; }
    bool dropsRunning() const { return m_dropsRunning; }
    int dropsLeft() const { return m_dropsLeft; }
    int sprayCount() const { return m_sprayCount; }
    bool perfumeAimed() const { return m_perfumeAimed; }

protected:
    void initActivityState() override;
    // The tip marker first, then the frame's builders in their order.
    void buildActivity() override;
    // The frame, then the touch marker and the perfume mist above the ambient snow.
    bool init() override;

    void character_design(int character) override;
    void panel_1_tool() override;
    void panel_2_tool() override;
    void panel_3_tool() override;
    void panel_4_tool() override;
    void panel_5_tool() override;

    void stripPageChanged(const StripPageChange& change) override;

private:
    template <class T, std::size_t N>
    static T* at(T* const (&nodes)[N], int count, int i) {
        return i >= 1 && i <= count && i <= static_cast<int>(N) ? nodes[i - 1] : nullptr;
    }

    // A sprite on `parent` at design point (x, y), scale (fx sx, fy sy), z-order z.
    engine::Sprite* addSprite(engine::Node* parent, const char* file, float x, float y, int z,
                              float fx = 1.f, float fy = 1.f);
    engine::Vec2 dp(float x, float y) const { return designPoint(x, y); }
    // The window is exactly 320 by 480: other distances between finger, water and jet.
    bool smallWindow() const;

    // Touch began, per strip page: the first tool whose box holds the point is picked up.
    void pickUpPage1(const engine::Vec2& p);
    void pickUpPage2(const engine::Vec2& p);
    void pickUpPage3(const engine::Vec2& p);
    void pickUpPage4(const engine::Vec2& p);
    void pickUpPage5(const engine::Vec2& p);
    void hold(HeldTool tool);
    void pickUpShower(int page, const engine::Vec2& p);

    // Touch moved, per held tool.
    void dragCream(HeldTool tool, engine::Vec2 p);
    void dragShower(int page, engine::Vec2 p);
    void dragPicker(HeldTool tool, engine::Vec2 p);
    void dragLemon(int k, engine::Vec2 p);
    void dragSteamer(engine::Vec2 p);
    void steamLemon(int k);
    void dragTowel(engine::Vec2 p);
    void dragPerfume(engine::Vec2 p);
    void toFront(engine::Node* tool);

    // Touch ended or cancelled: the held tool goes back to the strip.
    void finishTouch(const std::vector<engine::Touch*>& touches, bool cancelled);
    void putBack();
    void putBackShower(int page);
    void putBackLemon(int k);
    void putBackSteamer();
    void putBackTowel();
    void putBackPerfume();

    // Both eye targets as designed, or the target that can no longer take a slice.
    void restoreEyeTargets();
    // Lemon k off its eye and back on the plate.
    void resetLemon(int k);
    void resetLemons();
    void startWaterDrops();
    void hideWaterDrops();
    // Schedules the lemon step's burst unless this steamer drag already fired it.
    void completeLemonStep();
    void clearAppliedMarks();

    HeldTool m_held = HeldTool::None;

    // Scene nodes.
    engine::Sprite* m_character = nullptr;
    engine::Sprite* m_headTowel = nullptr;
    engine::Sprite* m_leftHair[kLeftHairs] = {};
    engine::Sprite* m_rightHair[kRightHairs] = {};
    engine::Sprite* m_stripBacking = nullptr;
    engine::Sprite* m_purpleMask = nullptr;
    engine::Sprite* m_pinkMask = nullptr;
    engine::Sprite* m_greenMask = nullptr;
    engine::Sprite* m_dirt = nullptr;
    engine::Sprite* m_pimpleDots = nullptr;
    engine::Sprite* m_pimple[kPimples] = {};
    engine::Sprite* m_faceSpots = nullptr;
    engine::Sprite* m_eyeLemon[2] = {};
    engine::Sprite* m_drop[kDrops] = {};
    engine::Sprite* m_perfumeShadow = nullptr;
    engine::Sprite* m_faceZone = nullptr;
    engine::Sprite* m_showerZone = nullptr;
    engine::Sprite* m_washZone = nullptr;
    engine::Sprite* m_tipMarker = nullptr;
    engine::Sprite* m_touchMarker = nullptr;
    engine::ParticleSystem* m_showerWater = nullptr;
    engine::ParticleSystem* m_perfumeMist = nullptr;
    engine::ParticleSystem* m_steam = nullptr;

    // Page tools.
    engine::Sprite* m_creamBottle = nullptr;
    engine::Sprite* m_creamHeart = nullptr;
    engine::Sprite* m_shower[3] = {};
    engine::Sprite* m_pimpleRemover = nullptr;
    engine::Sprite* m_dotCreamBottle = nullptr;
    engine::Sprite* m_dotCreamBrush = nullptr;
    engine::Sprite* m_tweezer = nullptr;
    engine::Sprite* m_scrubBottle = nullptr;
    engine::Sprite* m_scrubBrush = nullptr;
    engine::Sprite* m_towel = nullptr;
    engine::Sprite* m_steamer = nullptr;
    engine::Sprite* m_lemonPlate = nullptr;
    engine::Sprite* m_lemonSlice[2] = {};
    engine::Sprite* m_perfumeBottle = nullptr;

    // The last drop animation made (each WaterDropAnimation call replaces it).
    engine::RefPtr<engine::Animation> m_dropAnimation;

    engine::Rect m_leftTarget;
    engine::Rect m_rightTarget;
    // Which eye each slice lies on: 0 none, 1 left, 2 right.
    int m_eyeMark[2] = {};

    bool m_purpleApplied = false;
    bool m_pinkApplied = false;
    bool m_greenApplied = false;
    bool m_purpleWashed = false;
    bool m_pinkWashed = false;
    // The scrub wash or the towel completed during the current drag.
    bool m_washFired = false;
    bool m_heartSoundOn = false;
    bool m_dotBrushSoundOn = false;
    bool m_scrubSoundOn = false;
    bool m_packVoiceSaid = false;
    bool m_pimpleVoiceSaid = false;
    bool m_pimplesDone = false;
    bool m_eyebrowsDone = false;
    bool m_dropsRunning = false;
    int m_dropsLeft = 0;
    bool m_towelRubbing = false;
    bool m_perfumeAimed = false;
    int m_sprayCount = 0;
};
