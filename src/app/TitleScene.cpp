#include "app/TitleScene.h"

#include "app/TitlePending.h"

engine::Scene* titleScene() {
    return TitlePending::scene();
}
