/*
 * Builds the hair spa's sprites and particle systems, passes strip touches on to the tools and
 * resets the hair layers when the strip changes page. The treatment itself runs in five tool
 * groups that share m_state with the scene: the scene fills in its node pointers and resets parts
 * of it between pages, while the groups change it as tools are used. The state has to be cleared
 * before character_design, panel_5_tool and addActivityNodes fill it, and the tools can work only
 * once those have run.
 */
#include "activities/hair_spa/Hair_spa_3.h"

#include "activities/hair_spa/HairSpaTools.h"
#include "activities/hair_spa/Hair_spa_3Info.h"
#include "activities/shell/KeptParticle.h"
#include "engine/core/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/Texture2D.h" // ParticleSystem.h needs it complete
#include "toolkit/QelImage.h"
#include "toolkit/QelString.h"

namespace {

// Above the sprites this scene adds, whose z-orders run from 2 to 10.
constexpr int kParticleZ = 100;
// Where the drip waits until a bottle first reaches the hair, design points.
constexpr engine::Vec2 kDripWaiting{456000, 832000};

ToolStripOptions stripOptions() {
    ToolStripOptions options;
    options.logTouchBegan = true;
    // Only for its log line: a long rightward swipe on page 1 resets nothing.
    options.hookOnFirstPage = true;
    // Release comes after StopSounds, so a sound that a tool starts while it is being put back is
    // not cut off by the same touch's clean-up.
    options.finishOrder = {FinishStep::EndStrip, FinishStep::StopSounds, FinishStep::ShowSettings,
                           FinishStep::Release};
    return options;
}

} // namespace

// The groups are members, built after the base class, so they can be handed over only in this
// body. They hold references to m_state and to one another, which makes their declaration order in
// the class matter: the ice and steam group needs the drops group before it.
Hair_spa_3::Hair_spa_3() : ToolStripScene(kHair_spa_3Info, stripOptions()) {
    // On each page in table order: a touch tests them in the order they are added.
    useTools(hair_spa::kTools,
             {&m_bottlesAndSoaps, &m_showers, &m_iceAndSteam, &m_dropsAndTowel, &m_sprayAndPin},
             hair_spa::kCarriedZ);
}

engine::Scene* Hair_spa_3::scene() {
    return sceneWith<Hair_spa_3>();
}

Hair_spa_3* Hair_spa_3::create() {
    return make<Hair_spa_3>();
}

void Hair_spa_3::WaterDropAnimation(engine::Node* drop) {
    m_dropsAndTowel.animate(drop);
}

void Hair_spa_3::spray_particle() {
    m_sprayAndPin.spray_particle();
}

void Hair_spa_3::spray_particle_remove() {
    m_sprayAndPin.spray_particle_remove();
}

// --- creation ---------------------------------------------------------------------------

void Hair_spa_3::initActivityState() {
    // Assigned in place, because the tool groups keep references to this very object. It also
    // nulls every node pointer, so it must not run after character_design.
    m_state = hair_spa::State{};
}

// Sets up the look of page 1: dirt and both rough layers show, while ice, cream, bubbles and drops
// are there but unseen. The number picks the girl's picture, so 2 gives
// "hair_spa_character-2.png".
void Hair_spa_3::character_design(int character) {
    using namespace hair_spa;
    const Stage& st = stage();
    State& s = m_state;
    QelString* name = QelString::stringWithFormat("hair_spa_character-%d.png", character);
    s.character = st.sprite(this, QelString::fetchstring(name), {386, 510}, 2);
    s.water = st.sprite(this, "hair_spa_water.png", {391, 211}, 5);
    s.hair = st.sprite(this, "hair_spa_normal-hair.png", {354, 531}, 5);
    s.dirt = st.sprite(this, "hair_spa_dirt.png", {354, 531}, 5);
    s.roughHair1 = st.sprite(this, "hair_spa_ruff_1.png", {354, 531}, 5);
    s.roughHair2 = st.sprite(this, "hair_spa_ruff_2.png", {354, 531}, 5);
    s.icyHair = st.sprite(this, "hair_spa_icey_hair.png", {379, 563}, 5);
    // Transparent rather than hidden, since the ice and the bowl work on its opacity and test
    // their own boxes against it.
    QelImage::applyAlpha(s.icyHair, 0);
    // Behind the strip, stretched up to the strip's height.
    s.panelBackdrop = st.sprite(this, "MakeOver_panel.png", {384, 228}, 5, {1.f, 1.5f});

    // The small window has a particle file of its own, scaled by the mean ratio.
    engine::ParticleSystem* water = nullptr;
    if (st.smallWindow()) {
        water = kept_particle::create("i5 .plist");
        water->setScale(st.meanRatio());
    } else {
        water = kept_particle::create("IPAD_NEW.plist");
        water->setScaleX(st.sx());
        water->setScaleY(st.sy());
    }
    water->setPosition(Stage::kOutOfSight);
    addChild(water, kParticleZ);
    s.showerWater = water;

    // Never drawn: its scale, anchor and rotation matter only through the box that hit tests use.
    s.streamZone = st.sprite(this, "shower_dummy.png", Stage::kParked, 5, {1.f, 2.f});
    QelImage::applyAnchorPoint(s.streamZone, 0.5f, 0.9f);
    QelImage::applyRotation(s.streamZone, 30.f);
    QelImage::applyHidden(s.streamZone, true);

    s.pinTarget = st.sprite(this, "MakeOver_panel.png", {384, 700}, 5);
    QelImage::applyHidden(s.pinTarget, true);

    s.showerZone = st.sprite(this, "Dummy.png", kShowerZoneAt, 10, {0.5f, 0.3f});
    // The quarter turn swaps the sides of the box: the picture's width times 0.5 becomes its
    // height, and the picture's height times 0.3 its width.
    QelImage::applyRotation(s.showerZone, 90.f);
    QelImage::applyHidden(s.showerZone, true);

    s.cream = st.sprite(this, "hair_spa_conditioner-cream.png", {385, 570}, 5);
    QelImage::applyAlpha(s.cream, 0);

    for (int i = 0; i < kBubbles; ++i) {
        // Bubbles 0 to 22 get a place on the hair; 23 to 29 share the waiting point.
        const engine::Vec2 at = i < kPlacedBubbles ? kBubbleAt[i] : kBubbleWaiting;
        engine::Sprite* bubble = st.sprite(this, "hair_spa_Shampoo_Bubble.png", at, 5);
        QelImage::applyScale(bubble, 0.f);
        // Transparent until it foams: the shower rinses only what the soap foamed.
        QelImage::applyAlpha(bubble, 0);
        bubble->setTag(kBubbleFree);
        s.bubbles[static_cast<std::size_t>(i)] = bubble;
    }

    for (int i = 0; i < kDrops; ++i) {
        engine::Sprite* drop = st.sprite(this, "Water_Drop1_animation.png", {}, 6);
        drop->setPosition(Stage::kOutOfSight);
        QelImage::applyHidden(drop, true);
        drop->setTag(kDropWaiting);
        s.drops[static_cast<std::size_t>(i)] = drop;
    }
    // Drop 1 goes to kDropAt[0], {277, 678}, and drop 30 to kDropAt[29]. Drops 0 and 31 to 34 keep
    // their place out of sight. All stay hidden until the bowl is let go.
    for (int i = kFirstPlacedDrop; i <= kLastPlacedDrop; ++i) {
        st.place(s.drops[static_cast<std::size_t>(i)], kDropAt[i - 1]);
    }
}

void Hair_spa_3::panel_5_tool() {
    m_state.sprayShadow = stage().sprite(this, "hair_spa_shadow.png", hair_spa::kSprayingAt, 5);
    QelImage::applyHidden(m_state.sprayShadow, true);
}

void Hair_spa_3::addActivityNodes() {
    const Stage& st = stage();
    engine::ParticleSystem* drip = kept_particle::create("hair_oil_part.plist");
    drip->setPosition(st.point(kDripWaiting));
    drip->setScaleX(st.sx());
    drip->setScaleY(st.sy());
    addChild(drip, kParticleZ);
    m_state.drip = drip;

    engine::ParticleSystem* mist = kept_particle::create("SprayParticle.plist");
    mist->setPosition(Stage::kParked);
    mist->setScaleX(st.sx());
    mist->setScaleY(st.sy());
    addChild(mist, kParticleZ);
    m_state.sprayMist = mist;
}

// --- touches ----------------------------------------------------------------------------

void Hair_spa_3::touchBegan(const engine::Vec2& p, bool onStrip) {
    // Spa tools are picked from the strip only.
    if (!onStrip) {
        return;
    }
    // Valid only during one pickTool pass, where a later tool under the finger may take over from
    // an earlier one. Clearing it on both sides keeps a tool from an earlier touch out of that
    // exchange.
    m_state.lifting = nullptr;
    pickTool(p);
    m_state.lifting = nullptr;
}

void Hair_spa_3::touchFinishing(const engine::Vec2& p, bool cancelled) {
    (void)p;
    if (!cancelled) {
        engine::log("bubble counter %d", m_state.bubbleCounter);
        engine::log("is_bubble_there %d", m_state.bubblesThere ? 1 : 0);
    }
}

// --- page changes -----------------------------------------------------------------------

void Hair_spa_3::stripMoved(const StripMove& move) {
    // The hit zone leaves the showers' place for the spray's target on the way to the
    // last page, and comes back on the way to the shower pages.
    if (move.direction == StripDrag::Left && move.page == 4) {
        stage().place(m_state.showerZone, hair_spa::kSprayTargetAt);
    } else if (move.direction == StripDrag::Right && move.page == 3) {
        // Going back, pages 5 and 4 match neither branch, so the zone stays at the spray's target
        // until page 3 is left.
        stage().place(m_state.showerZone, hair_spa::kShowerZoneAt);
    }
}

// Hidden and opacity are separate switches, and a layer may have been put out by either, so both
// are set.
void Hair_spa_3::showLayer(engine::Node* layer) {
    QelImage::applyHidden(layer, false);
    QelImage::applyAlpha(layer, 255);
}

void Hair_spa_3::resetBubbles() {
    using namespace hair_spa;
    for (int i = 0; i < kRinsedBubbles; ++i) {
        engine::Sprite* bubble = m_state.bubbles[static_cast<std::size_t>(i)];
        QelImage::applyAlpha(bubble, 0);
        // Stopped before the scale is set, or a foaming action still running could grow the bubble
        // again.
        bubble->stopAllActions();
        QelImage::applyScale(bubble, 0.f);
        bubble->setTag(kBubbleFree);
    }
    // The count goes with the bubbles, or the next rinse could never bring it to 0.
    m_state.bubbleCounter = 0;
    m_state.bubblesThere = false;
    m_state.bubbleStage = kNoBubbles;
}

// Left goes forward and Right goes back; change.from is the page being left. Each case clears what
// that page put on the hair and prepares the layers the next page starts from.
void Hair_spa_3::stripPageChanged(const StripPageChange& change) {
    hair_spa::State& s = m_state;
    if (change.direction == StripDrag::Left) {
        switch (change.from) {
        case 1:
            QelImage::applyHidden(s.dirt, true);
            QelImage::applyHidden(s.roughHair1, true);
            showLayer(s.roughHair2);
            resetBubbles();
            break;
        case 2:
            QelImage::applyHidden(s.roughHair2, true);
            QelImage::applyAlpha(s.cream, 0);
            break;
        case 3:
            // The drops are left alone here, because the towel on page 4 is there to wipe them.
            // Clearing iceApplied below means a later melt needs fresh ice for its burst.
            QelImage::applyAlpha(s.icyHair, 0);
            s.iceApplied = false;
            break;
        case 4:
            m_dropsAndTowel.hide();
            break;
        default:
            // A long swipe on the last page: the strip stays where it is.
            engine::log("layer===%d", change.to);
            break;
        }
        return;
    }
    if (change.direction != StripDrag::Right) {
        return;
    }
    switch (change.from) {
    case 1:
        engine::log("%d", change.to);
        break;
    case 2:
        s.conditionerApplied = false;
        // Page 1 needs its dirt and first rough layer back to wash them again. The bubbles were
        // already reset when page 1 was left.
        showLayer(s.dirt);
        showLayer(s.roughHair1);
        QelImage::applyAlpha(s.cream, 0);
        break;
    case 3:
        s.conditionerApplied = false;
        showLayer(s.roughHair2);
        QelImage::applyAlpha(s.icyHair, 0);
        s.iceApplied = false;
        // Letting go of the bowl on page 3 starts the drops, and page 2 has no towel to wipe them.
        m_dropsAndTowel.hide();
        break;
    case 5:
        m_sprayAndPin.reset();
        break;
    default:
        break;
    }
}

void Hair_spa_3::levelPressed() {
    stopAllActions();
}
