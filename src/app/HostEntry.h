#pragma once

// The game's entry points for whatever hosts it: the headless runner, the desktop front
// end and the exported JNI methods. An engine (engine::Engine) must exist before any of
// these is called; they all act on the current engine.

#include <string>

// The host's renderer has a surface of width by height pixels. Runs on the rendering
// thread. The first call for an engine (no window view attached yet) sets the frame size,
// creates the application delegate and runs its launch handler, which shows the splash
// screen. A later call means the surface was recreated: cached graphics state is rebuilt
// and "event_come_to_foreground" is posted; the running scene carries on unchanged.
void rendererInit(int width, int height);

// The host activity was paused / resumed. Run on the rendering thread, at once.
void enterBackground();
void enterForeground();

// The host's callbacks. Safe from any thread: each is queued and runs on the rendering
// thread in the input step of the next frame.
void hostScaleMyView(const std::string& text);
void hostAdAvailable();
void hostAdVideoShown();

// Dispatches a host callback by name ("ScaleMyView" with its text, "AdAvailable",
// "AdVideoShown"), queued like the three functions above. Returns false, logs a warning
// and queues nothing for a name it does not know.
bool hostCallback(const std::string& name, const std::string& argument = {});

// Forgets the application delegate, so the next rendererInit starts the game afresh.
// For tests, which build a new engine per case.
void resetHostEntry();
