// Every demo script through `salon --headless` with the finite-duration particle pack:
// systems end and remove themselves, as those of real art packs do, while the scenes keep
// and move theirs. A scene left holding a pointer to a removed system would touch freed
// memory (the sanitizers end the run) or report it ("Assert failed: ...").
#include "RunnerProcess.h"

#include "engine/particles/ParticleFileParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine::headless::testing {
namespace {

using nlohmann::json;

const std::filesystem::path kPack = SALON_FINITE_PARTICLES_DIR;

TEST(FiniteParticlesEndToEnd, ThePackStopsEveryParticleFile) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kPack)) {
        if (entry.path().extension() != ".plist") {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        const auto parsed = ParticleFileParser::parse(bytes.data(), bytes.size());
        ASSERT_TRUE(parsed.ok) << entry.path();
        EXPECT_GE(parsed.config.duration, 0.f) << entry.path();
        ++files;
    }
    EXPECT_GT(files, 10);
}

// Every script in assets/demo, so a new one is played here too.
std::vector<std::string> demoScripts() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(SALON_SOURCE_DIR "/assets/demo")) {
        if (e.path().extension() == ".txt") {
            names.push_back(e.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class FiniteParticlesDemo : public ::testing::TestWithParam<std::string> {};

TEST_P(FiniteParticlesDemo, PlaysCleanly) {
    RunnerProcess salon;
    const std::string script = std::string(SALON_SOURCE_DIR) + "/assets/demo/" + GetParam();
    const auto r = salon.run({"--headless", "--assets", kPack.string(), "--script", script,
                              "--journal", "{dir}/journal.jsonl"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
    EXPECT_FALSE(events(r, "particle").empty());
    for (const json& e : events(r, "log")) {
        EXPECT_EQ(e.value("text", "").find("Assert failed"), std::string::npos) << e;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScript, FiniteParticlesDemo, ::testing::ValuesIn(demoScripts()),
                         [](const auto& info) {
                             std::string name = info.param.substr(0, info.param.find('.'));
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name;
                         });

} // namespace
} // namespace engine::headless::testing
