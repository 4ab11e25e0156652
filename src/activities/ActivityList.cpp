#include "screens/ActivityFactories.h"

#include "activities/back_spa/Back_spa_4.h"
#include "activities/dressup/DressUp_6.h"
#include "activities/hair_salon/hair_salon_5.h"
#include "activities/hair_spa/Hair_spa_3.h"
#include "activities/makeover/MakeOver_1.h"
#include "activities/makeup/MakeUp_2.h"

namespace {

// In the order of the select screen's icons; a new activity is one more entry here.
constexpr ActivityFactory kFactories[] = {
    &MakeOver_1::scene, &MakeUp_2::scene,     &Hair_spa_3::scene,
    &Back_spa_4::scene, &hair_salon_5::scene, &DressUp_6::scene,
};

} // namespace

constinit const std::span<const ActivityFactory> kActivityFactories{kFactories};
