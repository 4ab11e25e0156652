/*
 * Checks that BackgroundMessageBox shows its dialogs one at a time on another thread, so that
 * neither show nor the destructor waits for the user. Dialogs plays the blocking dialog: present
 * holds the box's thread until the test calls dismiss, and the two sides meet through one mutex
 * and condition variable.
 */
#include "engine/host/BackgroundMessageBox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

// A dialog that stays open until the test dismisses it. Shared, because the message box's
// thread may outlive the box.
struct Dialogs {
    // Guards the fields below. The one condition variable signals both a new dialog and a
    // dismissal, so each wait tests its own condition.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> shown; // "title: text"
    std::thread::id shownOn;
    int dismissals = 0;

    void present(const std::string& text, const std::string& title) {
        std::unique_lock lock(mutex);
        shown.push_back(title + ": " + text);
        shownOn = std::this_thread::get_id();
        changed.notify_all();
        // The nth dialog waits for n dismissals: the second stays open at a count of 1, and an
        // early dismissal is not lost.
        const std::size_t mine = shown.size();
        changed.wait(lock, [&] { return dismissals >= static_cast<int>(mine); });
    }
    void dismiss() {
        const std::lock_guard lock(mutex);
        ++dismissals;
        changed.notify_all();
    }
    bool waitShown(std::size_t n) {
        std::unique_lock lock(mutex);
        // The limit turns a dialog that never appears into a failure instead of a hang.
        return changed.wait_for(lock, 10s, [&] { return shown.size() >= n; });
    }
};

TEST(BackgroundMessageBox, ShowReturnsWhileTheDialogIsOpenAndShowsInOrder) {
    auto dialogs = std::make_shared<Dialogs>();
    BackgroundMessageBox box([dialogs](const std::string& text, const std::string& title) {
        dialogs->present(text, title);
    });
    // Both return although the first dialog has not been dismissed.
    box.show("AdColony ad Available", "AdColony ad Available");
    box.show("text", "second");
    ASSERT_TRUE(dialogs->waitShown(1));
    {
        const std::lock_guard lock(dialogs->mutex);
        EXPECT_EQ(dialogs->shown.size(), 1u); // one dialog at a time
        EXPECT_NE(dialogs->shownOn, std::this_thread::get_id());
    }
    dialogs->dismiss();
    ASSERT_TRUE(dialogs->waitShown(2));
    const std::lock_guard lock(dialogs->mutex);
    EXPECT_EQ(dialogs->shown, (std::vector<std::string>{
                                  "AdColony ad Available: AdColony ad Available", "second: text"}));
    // Set directly, because dismiss() would lock the mutex this thread already holds.
    dialogs->dismissals = 2;
    dialogs->changed.notify_all();
}

TEST(BackgroundMessageBox, DestroyingItDoesNotWaitForAnOpenDialogAndDropsTheRest) {
    auto dialogs = std::make_shared<Dialogs>();
    {
        BackgroundMessageBox box([dialogs](const std::string& text, const std::string& title) {
            dialogs->present(text, title);
        });
        box.show("one", "open");
        box.show("two", "waiting");
        ASSERT_TRUE(dialogs->waitShown(1));
    } // returns with "open" still showing
    dialogs->dismiss();
    std::unique_lock lock(dialogs->mutex);
    // The wait gives up the lock, so a second dialog could get in and be noticed.
    EXPECT_FALSE(dialogs->changed.wait_for(lock, 200ms, [&] { return dialogs->shown.size() > 1; }));
    EXPECT_EQ(dialogs->shown, (std::vector<std::string>{"open: one"}));
}

} // namespace
} // namespace engine
