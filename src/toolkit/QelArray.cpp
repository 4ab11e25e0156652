/*
 * Turns an already gathered list into an autoreleased array, or null when nothing was listed.
 */
#include "toolkit/QelArray.h"

QelArray* QelArray::fromList(const std::vector<engine::Ref*>& objects) {
    if (objects.empty()) {
        return nullptr;
    }
    auto* array = new QelArray();
    array->autorelease();
    array->m_objects.assign(objects.begin(), objects.end());
    return array;
}
