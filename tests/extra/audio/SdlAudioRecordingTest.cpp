#include "platform/sdl/SdlAudioEngine.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using engine::SdlAudioEngine;

namespace {

namespace fs = std::filesystem;

constexpr double kPi = 3.14159265358979323846;

// A stereo 16-bit WAV of whole periods of a sine, so that it loops without a seam (stereo:
// a mono file would be spread over both channels at -3 dB).
void writeSine(const fs::path& path, double hz, double amplitude, double seconds) {
    const int rate = 44100;
    const auto frames = std::uint32_t(seconds * rate);
    std::vector<std::int16_t> pcm(2 * frames);
    for (std::uint32_t f = 0; f < frames; ++f) {
        pcm[2 * f] = std::int16_t(std::lround(amplitude * std::sin(2 * kPi * hz * f / rate)));
        pcm[2 * f + 1] = pcm[2 * f];
    }
    const std::uint32_t bytes = frames * 4;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(2);
    u32(rate);
    u32(rate * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
}

bool hasDiskDriver() {
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        if (std::strcmp(SDL_GetAudioDriver(i), "disk") == 0) {
            return true;
        }
    }
    return false;
}

struct Recording {
    std::vector<std::int16_t> samples; // interleaved stereo
    int largestJump = 0;
    int peak = 0;
    std::size_t fullScale = 0; // samples at the 16-bit limits
};

Recording readRecording(const fs::path& path) {
    Recording r;
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    r.samples.resize(bytes.size() / 2);
    std::memcpy(r.samples.data(), bytes.data(), r.samples.size() * 2);
    for (std::size_t i = 0; i < r.samples.size(); ++i) {
        const int v = r.samples[i];
        r.peak = std::max(r.peak, std::abs(v));
        r.fullScale += (v >= 32767 || v <= -32768) ? 1 : 0;
        if (i >= 2) {
            r.largestJump = std::max(r.largestJump, std::abs(v - int(r.samples[i - 2])));
        }
    }
    return r;
}

// The mixer on SDL's disk driver, which writes what would have been heard to a file in
// real time: the stops, pauses and volume changes the game makes, recorded and measured.
TEST(SdlAudioRecording, StopsPausesAndLoudSumsNeitherClickNorClip) {
    if (!hasDiskDriver()) {
        GTEST_SKIP() << "this SDL has no disk audio driver";
    }
    const fs::path dir = fs::temp_directory_path() / "salon-sdl-audio-recording";
    fs::create_directories(dir);
    const fs::path wav = dir / "tone.wav";
    const fs::path raw = dir / "heard.raw";
    // A loud, low tone: its own sample-to-sample steps stay near 600, a cut mid-wave jumps
    // by up to 29000, and two at once sum to nearly twice full scale.
    writeSine(wav, 150, 0.9 * 32767, 1.0);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);

    SdlAudioEngine::Hooks hooks;
    hooks.resolve = [&wav](const std::string&) { return wav.string(); };
    std::vector<std::string> warnings;
    hooks.warn = [&warnings](const std::string& line) { warnings.push_back(line); };
    {
        SdlAudioEngine audio(hooks);
        ASSERT_TRUE(audio.isOpen()) << (warnings.empty() ? "" : warnings.front());
        const unsigned a = audio.playEffect("tone.wav", true);
        SDL_Delay(120);
        const unsigned b = audio.playEffect("tone.wav", true);
        SDL_Delay(150);
        audio.stopEffect(b);
        SDL_Delay(80);
        audio.pauseEffect(a);
        EXPECT_TRUE(audio.isEffectPaused(a));
        SDL_Delay(60);
        audio.resumeEffect(a);
        SDL_Delay(80);
        audio.pauseAllEffects();
        SDL_Delay(60);
        audio.resumeAllEffects();
        SDL_Delay(80);
        // The sound switch.
        audio.setEffectsVolume(0.f);
        SDL_Delay(60);
        audio.setEffectsVolume(1.f);
        SDL_Delay(80);
        audio.stopAllEffects();
        SDL_Delay(60);
        // Stops at differing places in the wave; the stopped channels are reused.
        for (int i = 0; i < 6; ++i) {
            const unsigned id = audio.playEffect("tone.wav", true);
            EXPECT_NE(id, 0u);
            SDL_Delay(Uint32(37 + 13 * i));
            audio.stopEffect(id);
            SDL_Delay(30);
        }
        SDL_Delay(60);
    }
    const Recording r = readRecording(raw);
    std::error_code ec;
    fs::remove_all(dir, ec);
    ASSERT_GT(r.samples.size(), std::size_t(44100)); // a second or more was heard
    EXPECT_GT(r.peak, 25000);
    EXPECT_EQ(r.fullScale, 0u);
    EXPECT_LE(r.peak, int(32767 * 0.89f));
    EXPECT_LT(r.largestJump, 1000);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
