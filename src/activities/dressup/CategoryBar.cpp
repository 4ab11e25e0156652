/*
 * Builds the category buttons into one scroll, hides it beyond the left edge and slides it in
 * later. The scroll is kept in the shared state, and build() has to run before the other two
 * methods have any effect. If no scroll could be made, they do nothing and the scene goes on
 * without a bar.
 */
#include "activities/dressup/CategoryBar.h"

#include "activities/dressup/DressupState.h"
#include "activities/shell/ActivityScene.h"
#include "toolkit/QelActions.h"
#include "toolkit/QelLayer.h"
#include "toolkit/QelScroll.h"
#include "toolkit/QelString.h"

#include <vector>

namespace dressup {

void CategoryBar::build(const QelButtonImage::Selector& onTap) {
    const Stage& stage = m_scene.stage();
    const float scale = stage.meanRatio() * (stage.smallWindow() ? kSmallWindowButtonFactor : 1.f);
    std::vector<engine::MenuItem*> buttons;
    for (int n = 1; n <= kBarButtons; ++n) {
        const QelString* name = QelString::stringWithFormat(kBarButtonPicture, n);
        engine::MenuItemImage* button =
            QelButtonImage::imageAdd(QelString::fetchstring(name), "", onTap);
        QelButtonImage::applyScale(button, scale);
        QelButtonImage::applyTag(button, n);
        // Tags count from 1 and slots from 0: the button with tag 1 is stored in slot 0, tag 11 in
        // slot 10.
        m_state.barButtons[static_cast<std::size_t>(n - 1)] = button;
        buttons.push_back(button);
    }
    // Whole window points between the buttons.
    const int gap = static_cast<int>(kBarGap * stage.sx());
    m_state.bar = QelScroll::create(buttons, gap, stage.point(kBarOrigin));
    // Position and touch settings need a scroll, so a failed creation ends here.
    if (!m_state.bar) {
        return;
    }
    m_scene.addChild(m_state.bar, kBarZ);
    QelLayer::applyPosition(m_state.bar, -stage.window().width, 0.f);
    setTouchable(false);
}

void CategoryBar::slideIn() {
    if (!m_state.bar) {
        return;
    }
    // A layer is as wide as the window: its content width puts it just off the left edge.
    QelLayer::applyPosition(m_state.bar, -m_state.bar->getContentSize().width, 0.f);
    QelLayer::applyAction(m_state.bar, QelMoveTo::applyMove(kScrollBackSeconds, 0.f, 0.f));
}

void CategoryBar::setTouchable(bool touchable) {
    if (m_state.bar) {
        // Both calls take an "off" flag, hence the negation: touchable true passes false to each.
        m_state.bar->touchOff(!touchable);
        m_state.bar->offScrolling(!touchable);
    }
}

} // namespace dressup
