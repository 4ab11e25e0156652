#pragma once

#include "activities/shell/ToolStripScene.h"
#include "engine/core/Geometry.h"

#include <vector>

namespace engine {
class Node;
class ParticleSystem;
class Scene;
class Sprite;
class Touch;
} // namespace engine

// Activity scene: the back spa. The chosen girl lies under a blanket with closed eyes and
// the player treats her back with tools from a three-page strip, in any order and as often
// as the player likes:
//   page 1  golden oil poured from its bottle; soap that scrubs foam onto the back; the
//           steamer that steams the foam away;
//   page 2  the cream bottle (a tap makes the brush hop); the brush that spreads cream;
//           the towel that wipes it off;
//   page 3  three ice cubes laid on their marks on the back; the flower from the bowl that
//           decorates the back with flowers.
// Steaming the foam off, wiping the cream off, laying the third cube and placing the
// flowers each fire the completion burst. The frame (settings, back key, intro, strip
// paging) is ToolStripScene's with the kBack_spa_4Info row.
//
// Spaces: scene nodes live in the layer's space (window points); tools live on their strip
// page, whose space is the layer's while that page is shown. Hit tests compare bounding
// boxes; the work areas of soap, steamer, brush, towel and flower are design rectangles
// the finger must be in.
//
// Every pointer below is non-owning: the node tree owns the nodes.
class Back_spa_4 : public ToolStripScene {
public:
    static constexpr int kCubes = 3;

    // Foam and cream: nothing spread yet, spread (the steamer or towel may take it off),
    // taken off.
    static constexpr int kLayerNone = 0;
    static constexpr int kLayerApplied = 5;
    static constexpr int kLayerRemoved = 1;

    // The tool the current touch holds; at most one.
    enum class HeldTool {
        None,
        OilBottle,
        Soap,
        Steamer,
        Brush,
        Towel,
        Flower,
        IceCube1,
        IceCube2,
        IceCube3,
    };

    // First effective use of each tool the closing line waits for.
    struct UsedMarks {
        bool soap = false;
        bool steamer = false;
        bool brush = false;
        bool towel = false;
        bool ice = false;
        bool flowers = false;

        bool all() const { return soap && steamer && brush && towel && ice && flowers; }
    };

    // A new scene holding a new Back_spa_4 layer.
    static engine::Scene* scene();
    // A new layer after its creation sequence, autoreleased; null when creation failed.
    static Back_spa_4* create();

    // Use create(): the constructor alone does not build the scene.
    Back_spa_4();

    // --- the scene's operations ---------------------------------------------------------
    // What a page change takes back: the foam, the cubes to the plate (a placed cube stays
    // hidden in its mark) and the flowers off the back.
    void reset_function();
    // "feeling cold.mp3", a second after a cube was laid.
    void feeling_cold();
    // "thank you.mp3", the closing line once every treatment has been done.
    void thank_u();

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    // A cancelled touch puts its tool back and silences it, as a lifted finger does.
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;

    // --- what tests read ----------------------------------------------------------------
    HeldTool heldTool() const { return m_held; }
    engine::Sprite* character() const { return m_character; }
    engine::Sprite* closedEye() const { return m_closedEye; }
    engine::Sprite* blanket() const { return m_blanket; }
    engine::Sprite* foam() const { return m_foam; }
    engine::Sprite* cream() const { return m_cream; }
    engine::Sprite* iceTarget(int k) const {
        return k >= 1 && k <= kCubes ? m_target[k - 1] : nullptr;
    }
    engine::Sprite* backFlowers() const { return m_backFlowers; }
    engine::ParticleSystem* oilStream() const { return m_oilStream; }
    // The steam of the current or last steamer drag; null before the first.
    engine::ParticleSystem* steamParticle() const { return m_steam; }

    engine::Sprite* oilBottle() const { return m_oilBottle; }
    engine::Sprite* soap() const { return m_soap; }
    engine::Sprite* steamer() const { return m_steamer; }
    engine::Sprite* creamBottle() const { return m_creamBottle; }
    engine::Sprite* brush() const { return m_brush; }
    engine::Sprite* towel() const { return m_towel; }
    engine::Sprite* icePlate() const { return m_icePlate; }
    engine::Sprite* iceCube(int k) const { return k >= 1 && k <= kCubes ? m_cube[k - 1] : nullptr; }
    engine::Sprite* flowerBowl() const { return m_bowl; }
    engine::Sprite* flower() const { return m_flower; }

    int foamState() const { return m_foamState; }
    int creamState() const { return m_creamState; }
    bool icePlaced(int k) const { return k >= 1 && k <= kCubes && m_icePlaced[k - 1]; }
    bool flowersPlaced() const { return m_flowersPlaced; }
    const UsedMarks& used() const { return m_used; }

protected:
    void initActivityState() override;
    // The oil stream, before the ambient snow.
    void addActivityNodes() override;

    void character_design(int character) override;
    void panel_1_tool() override;
    void panel_2_tool() override;
    void panel_3_tool() override;

    void stripPageChanged(const StripPageChange& change) override;

private:
    // A sprite on `parent` at design point (x, y), scale (fx sx, fy sy), z-order z.
    engine::Sprite* addSprite(engine::Node* parent, const char* file, float x, float y, int z,
                              float fx = 1.f, float fy = 1.f);
    engine::Vec2 dp(float x, float y) const { return designPoint(x, y); }
    // The point lies in the design rectangle x0 <= x <= x1, y0 <= y <= y1.
    bool within(const engine::Vec2& p, float x0, float x1, float y0, float y1) const;
    // The window is exactly 320 by 480: the steam starts unscaled there.
    bool smallWindow() const;

    // Touch began, per strip page.
    void liftPage1(const engine::Vec2& p);
    void liftPage2(const engine::Vec2& p);
    void liftPage3(const engine::Vec2& p);
    void hold(HeldTool tool, engine::Sprite* sprite, const engine::Vec2& p);
    void hopBrush();

    // Touch moved, per held tool. Each first hides the settings and brings the tool up to
    // the finger.
    void drag(engine::Sprite* tool, const engine::Vec2& p);
    void dragOil(const engine::Vec2& p);
    void dragSoap(const engine::Vec2& p);
    void dragSteamer(const engine::Vec2& p);
    void dragBrush(const engine::Vec2& p);
    void dragTowel(const engine::Vec2& p);
    void dragFlower(const engine::Vec2& p);
    void dragCube(int k, const engine::Vec2& p);

    // Touch ended.
    void finishTouch(const std::vector<engine::Touch*>& touches);
    void releaseTool();
    void releaseCube(int k);
    void putBack(engine::Sprite* tool, const engine::Vec2& home);

    // A looping tool sound: started once while the finger stays in its area; leaving ends
    // every effect, but only when the loop was on.
    void startLoop(bool& on, const char* file);
    void endLoop(bool& on);

    void park(engine::Node* node);
    void flowerHome();
    void cubesToPlate();
    // Every cube back in view on the plate and every mark empty again.
    void restoreCubes();
    int cubesPlaced() const;

    HeldTool m_held = HeldTool::None;

    // Scene nodes.
    engine::Sprite* m_character = nullptr;
    engine::Sprite* m_closedEye = nullptr;
    engine::Sprite* m_blanket = nullptr;
    engine::Sprite* m_stripBacking = nullptr;
    engine::Sprite* m_foam = nullptr;
    engine::Sprite* m_cream = nullptr;
    engine::Sprite* m_target[kCubes] = {};
    engine::Sprite* m_backFlowers = nullptr;
    engine::ParticleSystem* m_oilStream = nullptr;
    engine::ParticleSystem* m_steam = nullptr;

    // Page tools.
    engine::Sprite* m_oilBottle = nullptr;
    engine::Sprite* m_soap = nullptr;
    engine::Sprite* m_steamer = nullptr;
    engine::Sprite* m_creamBottle = nullptr;
    engine::Sprite* m_brush = nullptr;
    engine::Sprite* m_towel = nullptr;
    engine::Sprite* m_icePlate = nullptr;
    engine::Sprite* m_cube[kCubes] = {};
    engine::Sprite* m_bowl = nullptr;
    engine::Sprite* m_flower = nullptr;

    int m_foamState = kLayerNone;
    int m_creamState = kLayerNone;
    bool m_oilVoiceSaid = false;
    bool m_brushVoiceSaid = false;
    bool m_scrubSoundOn = false;
    bool m_steamSoundOn = false;
    bool m_brushSoundOn = false;
    bool m_towelSoundOn = false;
    bool m_icePlaced[kCubes] = {};
    bool m_flowersPlaced = false;
    // The current touch laid the flowers: its end says the closing lines.
    bool m_flowersPlacedThisTouch = false;
    // "thank you.mp3" is said once per visit.
    bool m_thanked = false;
    UsedMarks m_used;
};
