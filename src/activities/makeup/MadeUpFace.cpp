/*
 * Builds the girl's face as a stack of sprites and changes it as items are applied. build walks
 * the layer table and stores each sprite in the shared state; wear later finds a family's sprite
 * there, moves it into place and swaps its picture. The shared item indices decide what the face
 * shows when it is built.
 */
#include "activities/makeup/MadeUpFace.h"

#include "activities/makeup/MakeupState.h"
#include "activities/shell/ActivityScene.h"
#include "engine/nodes/Sprite.h"
#include "toolkit/QelImage.h"
#include "toolkit/QelString.h"

namespace makeup {

namespace {

bool isItem(int index) {
    return index >= 1 && index <= ItemStrip::kItems;
}

std::string numbered(const char* pattern, int n) {
    return QelString::fetchstring(QelString::stringWithFormat(pattern, n));
}

} // namespace

void MadeUpFace::build(int girl) {
    // Without hair the hair layer (parked) is made before the towel, with hair after it.
    const bool hairChosen = isItem(hair_no);
    for (std::size_t i = 0; i < kFaceLayers.size(); ++i) {
        std::size_t row = i;
        // Only these two rows trade places: the towel's turn builds the hair and the hair's turn
        // the towel, so each layer is still built once.
        if (!hairChosen && (i == kTowelRow || i == kHairRow)) {
            row = i == kTowelRow ? kHairRow : kTowelRow;
        }
        buildLayer(kFaceLayers[row], girl);
    }
}

void MadeUpFace::buildLayer(const FaceLayerDef& row, int girl) {
    engine::Node* scene = &m_scene;
    const Stage& stage = m_scene.stage();
    switch (row.kind) {
    case Layer::Body:
        if (girl >= 1 && girl <= 4) {
            m_state.body = stage.sprite(scene, numbered(row.picture, girl).c_str(), row.at, row.z);
        }
        break;
    case Layer::EyeBack:
        m_state.eyeBack = stage.sprite(scene, row.picture, row.at, row.z);
        break;
    case Layer::BaseEye:
        m_state.baseEye = stage.sprite(scene, row.picture, row.at, row.z);
        break;
    case Layer::BaseLashes: {
        // With no eyebrow chosen the lashes take a height of their own; x comes from the table
        // either way.
        const engine::Vec2 at{row.at.x, isItem(eyebrow_no) ? row.at.y : kBaseLashesAloneY};
        m_state.baseLashes = stage.sprite(scene, row.picture, at, row.z);
        break;
    }
    case Layer::Towel:
        m_state.towel =
            stage.sprite(scene, row.picture, isItem(hair_no) ? kTowelParked : row.at, row.z);
        break;
    case Layer::FamilyItem: {
        const FamilyDef& family = def(row.family);
        const int index = *family.index;
        const bool chosen = isItem(index);
        // An unchosen family still gets its sprite, because wear moves an existing one and creates
        // none. Index 3 loads picture 3 in place; an index out of range loads picture 1 at the
        // parking place.
        m_state.family(row.family).worn =
            stage.sprite(scene, numbered(family.worn, chosen ? index : 1).c_str(),
                         chosen ? row.at : kLayerParked, row.z);
        break;
    }
    }
}

void MadeUpFace::wear(Family family, int n) {
    const FamilyDef& d = def(family);
    if (family == Family::Hair && m_state.towel) {
        m_scene.stage().place(m_state.towel, kTowelGone);
    }
    // Without a built layer the face is left alone; the index that apply has already written still
    // shows when build runs.
    engine::Sprite* worn = m_state.family(family).worn;
    if (worn) {
        m_scene.stage().place(worn, d.wornAt);
        QelImage::imageChange(worn, numbered(d.worn, n));
    }
}

} // namespace makeup
