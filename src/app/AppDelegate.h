#pragma once

// The application delegate: launch and lifecycle of the game. Owns no data; the state it
// consults (`music`) is the shared state of base/SharedState.h. Runs on the rendering
// thread against the current engine.
class AppDelegate {
public:
    // Attaches the window view, sets the design resolution, resets the stored screen-fit
    // settings, fixes the frame interval at 1/60 s and runs the splash. Always true.
    bool applicationDidFinishLaunching();
    // Pauses the music and every sound effect; the frame loop keeps running.
    void applicationDidEnterBackground();
    // Restarts the frame loop; with sound on, resumes the audio at full effects volume.
    void applicationWillEnterForeground();
};
