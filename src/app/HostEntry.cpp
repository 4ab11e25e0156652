#include "app/HostEntry.h"

// Bodies follow with the application delegate.
void rendererInit(int, int) {}
void enterBackground() {}
void enterForeground() {}
void hostScaleMyView(const std::string&) {}
void hostAdAvailable() {}
void hostAdVideoShown() {}
bool hostCallback(const std::string&, const std::string&) {
    return false;
}
void resetHostEntry() {}
