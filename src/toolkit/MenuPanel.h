#pragma once

#include "toolkit/QelPhaseMenu.h"

#include <string>
#include <vector>

// The holder of an item strip's thumbnails. Registered at priority 0 without swallowing,
// so a touch that begins on a thumbnail still reaches the strip and the screen. Fires at
// touch end the button under the lifted finger (a thumbnail the finger has left since its
// last move never fires, one it reached since does), and only while the finger is inside
// the screen's middle band: y strictly between 90 and 860 design points (window y over
// H / 1024), so thumbnails that slid under the top and bottom bars cannot be picked.
class MenuPanel : public QelPhaseMenu {
public:
    static constexpr float kBandBottom = 90.f;
    static constexpr float kBandTop = 860.f;

    // New holders, released at the end of the frame unless added to a parent.
    static MenuPanel* createWithArray(const std::vector<engine::MenuItem*>& buttons);
    // Buttons up to a closing null; no arguments give an empty holder.
    template <class... Buttons>
    static MenuPanel* create(Buttons... buttons) {
        return createWithArray(QelArray::collect<engine::MenuItem>(buttons...));
    }

    std::string className() const override { return "MenuPanel"; }

protected:
    engine::MenuItem* buttonAtEnd(engine::Touch* touch) override;
    bool firesAtEnd(engine::Touch* touch) override;

private:
    friend class QelPhaseMenu;
    MenuPanel();
};
