#pragma once

// A fresh engine for one screen test (AppFixture: recording audio and host, fake HTTP,
// shared state reset) with touches at design points, the running screen's layer and the
// host requests and analytics reports made so far. Used by test_screens and
// test_activities.

#include "app/AppFixture.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/touch/TouchPhase.h"

#include <sstream>
#include <string>
#include <vector>

namespace salon::test {

class GameFixture {
public:
    explicit GameFixture(engine::Size window = {768.f, 1024.f}) : app(window) {}

    // Runs the scene at once (no frame yet).
    void run(engine::Scene* scene) { app.director().runWithScene(scene); }

    // The running scene's layer as T (null when it is another class).
    template <class T>
    T* screen() {
        return dynamic_cast<T*>(app.screen());
    }
    std::string screenName() {
        engine::Node* s = app.screen();
        return s ? s->className() : std::string();
    }

    engine::Vec2 window(float x, float y) {
        const engine::Size win = app.director().getWinSize();
        return {win.width / 768.f * x, win.height / 1024.f * y};
    }
    // One touch phase at a design point, then one frame.
    void down(float x, float y) { app.touch(engine::TouchPhase::Began, window(x, y)); }
    void move(float x, float y) { app.touch(engine::TouchPhase::Moved, window(x, y)); }
    void up(float x, float y) { app.touch(engine::TouchPhase::Ended, window(x, y)); }
    void tap(float x, float y) {
        down(x, y);
        up(x, y);
    }
    // The same at window points.
    void downAt(engine::Vec2 p) { app.touch(engine::TouchPhase::Began, p); }
    void moveAt(engine::Vec2 p) { app.touch(engine::TouchPhase::Moved, p); }
    void upAt(engine::Vec2 p) { app.touch(engine::TouchPhase::Ended, p); }
    void back() {
        app.director().sendBackKey();
        app.frames(1);
    }

    void frames(unsigned n) { app.frames(n); }
    void seconds(double s) { app.seconds(s); }
    double now() { return app.director().totalTime(); }
    // Steps until `elapsed` seconds have passed since `start`.
    void until(double start, double elapsed) {
        while (now() < start + elapsed) {
            app.frames(1);
        }
    }

    // Host method names requested so far, in order.
    std::vector<std::string> hostMethods() const {
        std::vector<std::string> names;
        for (const auto& call : app.host->calls()) {
            names.push_back(call.method);
        }
        return names;
    }
    // Every analytics report so far (sent or only journaled), as its request URL.
    std::vector<std::string> analyticsUrls() const {
        std::vector<std::string> urls;
        if (app.http) {
            for (const auto& r : app.http->requests) {
                urls.push_back(r.url);
            }
        }
        std::istringstream lines(app.journal.str());
        for (std::string line; std::getline(lines, line);) {
            if (line.find("\"ev\":\"http\"") != std::string::npos) {
                urls.push_back(line);
            }
        }
        return urls;
    }
    bool reported(const std::string& screenName) const {
        for (const std::string& url : analyticsUrls()) {
            if (url.find(screenName) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    int logCount(const std::string& line) const {
        int n = 0;
        for (const std::string& l : app.log) {
            n += l == line;
        }
        return n;
    }

    AppFixture app;
};

} // namespace salon::test
