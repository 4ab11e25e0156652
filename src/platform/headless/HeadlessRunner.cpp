#include "platform/headless/HeadlessRunner.h"

#include "engine/Engine.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/BoundedFile.h"
#include "engine/core/Random.h"
#include "engine/http/HttpClient.h"
#include "engine/settings/FileSettingsStore.h"
#include "platform/headless/FrameCheck.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/Monkey.h"
#include "platform/headless/RecordingAudioEngine.h"
#include "platform/headless/RecordingHostBridge.h"
#include "platform/headless/RecordingMessageBox.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptPlayer.h"
#include "platform/headless/Soak.h"
#include "platform/headless/TemporaryFolder.h"
#include "platform/launch/AssetFolders.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::headless {

namespace {

void complain(const std::string& text) {
    std::fprintf(stderr, "salon: %s\n", text.c_str());
}

// The script's text, or empty with `read` saying why: not a file (a folder, a pipe), an
// unreadable file, or more than kMaxScriptBytes (a device is read only that far).
std::optional<std::string> readScript(const std::string& path, BoundedFile::Result& read) {
    std::string text;
    read = path == "-"
               ? BoundedFile::readDescriptor(STDIN_FILENO, kMaxScriptBytes, text)
               : BoundedFile::read(path, kMaxScriptBytes, text, BoundedFile::Kind::FileOrDevice);
    if (!read.ok()) {
        return std::nullopt;
    }
    return text;
}

// Why the journal path cannot be a journal file: opening a pipe for writing waits for a
// reader that may never come. Empty for a file, a device, or nothing there yet.
std::string journalRefusal(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return {};
    }
    if (S_ISDIR(st.st_mode)) {
        return "a folder, not a file";
    }
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
        return "a pipe or socket, not a file (use '--journal -' to write to a pipe)";
    }
    return {};
}

} // namespace

int HeadlessRunner::run(const RunOptions& options, Setup setup) {
    // The script is read and checked in full before anything starts, so a bad line ends
    // the run before its first command has run.
    Script script;
    if (!options.scriptPath.empty()) {
        BoundedFile::Result read;
        const auto text = readScript(options.scriptPath, read);
        if (!text) {
            const bool notAFile = read.status == BoundedFile::Status::NotAFile;
            const bool pipe = read.error.find("pipe") != std::string::npos;
            complain("cannot read script '" + options.scriptPath + "': " + read.error +
                     (pipe ? " (use '--script -' to read a pipe)" : ""));
            return notAFile ? kBadInput : kCannotRun;
        }
        auto parsed =
            Script::parse(*text, options.scriptPath == "-" ? "<stdin>" : options.scriptPath);
        if (parsed.error) {
            std::fprintf(stderr, "%s\n", parsed.error->text().c_str());
            return kBadInput;
        }
        script = std::move(parsed.script);
    }

    if (options.journalPath != "-" && !options.journalPath.empty()) {
        if (const std::string why = journalRefusal(options.journalPath); !why.empty()) {
            complain("cannot write journal '" + options.journalPath + "': " + why);
            return kBadInput;
        }
    }

    AssetFolders assets = AssetFolders::resolve(options.assetsDir, setup.defaultAssets,
                                                [](const std::string& line) { complain(line); });
    if (assets.error) {
        complain(*assets.error);
        return kBadInput;
    }

    // A run without --data-dir keeps its settings in a folder of its own, so it never
    // reads or changes the player's stored settings.
    std::optional<TemporaryFolder> scratch;
    std::string dataDir = options.dataDir;
    if (dataDir.empty()) {
        scratch.emplace("salon-run-");
        if (scratch->path().empty()) {
            complain(scratch->error());
            return kCannotRun;
        }
        dataDir = scratch->path();
    } else if (std::error_code ec; !std::filesystem::create_directories(dataDir, ec) && ec) {
        complain("cannot make data folder '" + dataDir + "': " + ec.message());
        return kCannotRun;
    }

    Platform platform = HeadlessPlatform::create(std::move(assets.paths));
    auto recordingAudio = std::make_unique<RecordingAudioEngine>();
    RecordingAudioEngine* audio = recordingAudio.get();
    platform.audio = std::move(recordingAudio);
    platform.settings = std::make_unique<FileSettingsStore>(
        (std::filesystem::path(dataDir) / "settings.json").string());
    if (setup.http) {
        platform.http = setup.http();
    }
    platform.host = std::make_unique<RecordingHostBridge>();
    platform.messageBox = std::make_unique<RecordingMessageBox>();

    Engine engine(std::move(platform));
    engine.log().setStderrLevel(options.logLevel.value_or(LogLevel::Warning));
    Journal& journal = engine.journal();
    if (options.journalPath == "-") {
        journal.attach(&std::cout);
    } else if (!options.journalPath.empty() && !journal.openFile(options.journalPath)) {
        complain("cannot write journal '" + options.journalPath + "': " + journal.error());
        return kCannotRun;
    }
    // With a journal every log line becomes a `log` event; without one the log keeps
    // going to standard error. The sink stays for the engine's life: services may still
    // log while they shut down, and the journal outlives them.
    if (journal.enabled()) {
        engine.log().addSink([&journal](const std::string& line) {
            journal.write("log", {{"text", line}});
        });
    }
    audio->setJournal(&journal);
    audio->setResolver(
        [&engine](const std::string& file) { return engine.assetPaths().fullPath(file); });
    engine.random().seed(options.seed);

    std::optional<FrameCheck> frameCheck;
    if (options.frameCheck) {
        frameCheck.emplace(setup.capture);
    }
    FrameCheck* checking = frameCheck ? &*frameCheck : nullptr;
    ScriptPlayer player(engine,
                        {std::move(setup.host), options.width, options.height, setup.capture,
                         options.shotsDir, options.monkeyEvents > 0 ? nullptr : checking});
    player.start();
    int status = kOk;
    if (options.monkeyEvents > 0) {
        Monkey::Options monkeyOptions{options.monkeyEvents, options.seed};
        monkeyOptions.frameCheck = checking;
        Monkey monkey(engine, player, setup.capture, monkeyOptions);
        status = monkey.run() ? kOk : kCheckFailed;
    } else if (options.soakMinutes > 0) {
        Soak soak(engine, player, {options.soakMinutes, options.seed});
        status = soak.run() ? kOk : kCheckFailed;
    } else {
        player.play(script);
    }
    if (frameCheck) {
        std::fputs(frameCheck->summary().c_str(), stderr);
        if (frameCheck->failed() && status == kOk) {
            status = kCheckFailed;
        }
    }
    if (player.shotFailed()) {
        return kCannotRun;
    }
    if (journal.failed()) {
        const std::string where =
            options.journalPath == "-" ? "to standard output" : "'" + options.journalPath + "'";
        complain("cannot write journal " + where + ": " + journal.error() + "; the run stopped");
        return kCannotRun;
    }
    return status;
}

} // namespace engine::headless
