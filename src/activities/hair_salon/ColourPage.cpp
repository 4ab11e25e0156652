/*
 * Runs the colour page: it lays out the bottles, moves the strip to them and back, and turns taps
 * and strokes into dye. The opener and the bottles are tools on the shelf whose lift() calls lead
 * to open() and tap(). ColourBottles decides what is open, and this code only turns the caps it
 * reports. paint() then reads the same flags, so a cap's angle never affects the colour. build()
 * must run before open(), which places the cancel menu made there.
 */
#include "activities/hair_salon/ColourPage.h"

#include "activities/hair_salon/HairColours.h"
#include "activities/hair_salon/HairSalonState.h"
#include "activities/hair_salon/hair_salon_5.h"
#include "activities/shell/ToolShelf.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/QelActions.h"
#include "toolkit/QelButton.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelSound.h"

#include <cmath>

namespace hair_salon {

namespace {

// The last page a swipe reaches, from which the colour page opens, and the colour page.
constexpr int kToolsPage = 4;
constexpr int kColourPage = 5;
// Page 5's x, design points from the strip's start.
constexpr float kColourPageX = 3072.f;

} // namespace

// Each tool keeps a reference to this very page, so a copied page would hold tools that still call
// the first one. The bottle numbers must run from 0, as they pick both the sprite row and the
// colour.
ColourPage::ColourPage(hair_salon_5& scene, State& state)
    : m_scene(scene), m_state(state), m_opener(*this),
      m_bottles{{{*this, 0}, {*this, 1}, {*this, 2}, {*this, 3}, {*this, 4}, {*this, 5}}} {}

void ColourPage::addTo(ToolShelf& shelf) {
    shelf.add(m_opener);
    for (Bottle& bottle : m_bottles) {
        shelf.add(bottle);
    }
}

Tool::Lift ColourPage::Opener::lift(const engine::Vec2& p) {
    m_page.open(p);
    return Lift::Taken;
}

Tool::Lift ColourPage::Bottle::lift(const engine::Vec2&) {
    m_page.tap(m_index);
    return Lift::TakenLookOn;
}

engine::Sprite* ColourPage::part(int row) const {
    return m_scene.tools().sprite(row);
}

engine::Sprite* ColourPage::cap(int i) const {
    return part(bottleCapRow(i));
}

// Works on sprites the scene's tools already hold and skips a row that has none.
void ColourPage::build() {
    const Stage& stage = m_scene.stage();
    m_state.cancelButton = QelButtonImage::imageAdd("cancel.png", "cancel.png", &m_scene,
                                                    &hair_salon_5::cancel_btn_pressed);
    QelButtonImage::applyScaleX(m_state.cancelButton, m_scene.sx());
    QelButtonImage::applyScaleY(m_state.cancelButton, kCancelStretchY * m_scene.sy());
    const engine::Vec2 waiting = stage.point(kCancelWaitingAt);
    m_state.cancelMenu = QelButton::btnAdd(m_state.cancelButton, &m_scene, waiting.x, waiting.y);
    m_scene.reorderChild(m_state.cancelMenu, kCancelZ);

    // The step between bottles is kept in whole window points, as it always was.
    const float step = m_scene.stage().window().width * kBottleStep / 768.f;
    float x = kFirstBottleX * m_scene.sx();
    for (int i = 0; i < kBottles; ++i) {
        const engine::Color3B colour = hair_colours::kTable[static_cast<std::size_t>(i)];
        // A bottle's rows follow one another from body to colour. All of them share one x, but the
        // body keeps its own look and only the parts after it are tinted.
        for (int row = bottleBodyRow(i); row <= bottleColourRow(i); ++row) {
            if (engine::Sprite* sprite = part(row)) {
                sprite->setPositionX(x);
                if (row != bottleBodyRow(i)) {
                    sprite->setColor(colour);
                }
            }
        }
        x = std::trunc(x + step);
    }
    hideBottles();
}

void ColourPage::showBottles(bool shown) {
    // Takes every row from the first bottle's body to the last one's colour, so no other tool's
    // row may be put in between.
    for (int row = bottleBodyRow(0); row <= bottleColourRow(kBottles - 1); ++row) {
        if (engine::Sprite* sprite = part(row)) {
            QelImage::applyHidden(sprite, !shown);
        }
    }
}

void ColourPage::hideBottles() {
    showBottles(false);
}

// The strip's new x depends on where the finger is: with p.x 500 and a start of 100 it is 500 -
// 100 - 3072 = -2672 design points, times the horizontal scale. The page number is set by hand
// because placeAt() is given only a position.
void ColourPage::open(engine::Vec2 p) {
    ToolStrip& strip = m_scene.strip();
    strip.setTouchMode(ToolStrip::kModeTool);
    strip.setCurrentPage(kColourPage);
    // At once, stopping any snap still running, so nothing moves the page away again.
    strip.placeAt(m_scene.sx() * (p.x - static_cast<float>(strip.startX()) - kColourPageX));
    QelSound::playEffect("selection button.mp3");
    showBottles(true);
    m_scene.stage().place(m_state.cancelMenu, kCancelShownAt);
    m_scene.Stop_Button_Action();
}

// The angle is a target, not an amount to add: 0 is closed and kCapOpen is tilted, so a turn cut
// off halfway still ends in the right place.
void ColourPage::turnCap(int i, float angle) const {
    if (engine::Sprite* c = cap(i)) {
        // A cap still turning the other way gives up that turn.
        c->stopAllActions();
        QelImage::applyAction(c, QelRotateTo::applyRotate(kCapSeconds, angle));
    }
}

void ColourPage::tap(int i) {
    m_scene.strip().setTouchMode(ToolStrip::kModeTool);
    QelSound::playEffect("hair_color.m4a");
    const ColourBottles::CapMoves moves = m_state.bottles.tap(i);
    // Tapping an open bottle reports it closed and none opened, so its cap just turns back. On a
    // switch the old cap closes while the new one tilts.
    for (int k = 0; k < kBottles; ++k) {
        if (moves.closed[static_cast<std::size_t>(k)]) {
            turnCap(k, 0.f);
        }
    }
    if (moves.opened >= 0) {
        turnCap(moves.opened, kCapOpen);
    }
    // Set even when the tap closed the bottle; painting then does nothing, as no flag is open.
    m_state.active = ActiveTool::Colour;
}

void ColourPage::closeCaps() {
    const ColourBottles::CapMoves moves = m_state.bottles.closeAll();
    for (int k = 0; k < kBottles; ++k) {
        if (moves.closed[static_cast<std::size_t>(k)]) {
            turnCap(k, 0.f);
        }
    }
}

// Closing the caps also clears the open flags, and that is what stops further painting, because
// colour mode itself stays on.
void ColourPage::cancel() {
    QelSound::playEffect("Button_press.m4a");
    m_scene.strip().moveToPage(kToolsPage);
    hideBottles();
    m_scene.stage().place(m_state.cancelMenu, kCancelAwayAt);
    closeCaps();
}

// The dye changes the hair model, not the sprites, so it stands between readPictures() and
// mirror(). The tip marker's bounding box serves as the brush.
void ColourPage::paint() {
    m_scene.setting_btn_hide();
    m_state.sprites.readPictures(m_state.hair);
    m_state.bottles.paint(m_state.hair, m_state.tipMarker.sprite()->boundingBox());
    m_state.sprites.mirror(m_state.hair);
}

} // namespace hair_salon
