// Particle simulation throughput and particle-file parse time.
//
//   bench_particles --benchmark_counters_tabular=true
//
// `particles/ms` is particles advanced per millisecond of one core.

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleFileParser.h"
#include "engine/particles/PngEncoder.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>

using namespace engine;

namespace {

// Times two separate jobs: stepping a full particle emitter, and parsing particle files built as
// strings in memory. The update benchmarks share one routine that takes a config, fills an emitter
// before the clock starts, then advances it in tiny steps. The parse benchmarks first assemble
// their text, optionally with a compressed picture inside, and hand it to one loop that parses the
// same bytes again and again. Fixtures are built outside the timed loops, so only simulation or
// parsing is measured.
ParticleEmitter::RandomSource random() {
    // The generator sits behind a shared pointer so that copies of the returned callable draw from
    // one sequence. The fixed seed gives each emitter the same sequence on every run, which keeps
    // results comparable.
    auto gen = std::make_shared<std::mt19937>(1);
    return [gen] { return std::uniform_real_distribution<float>(-1.f, 1.f)(*gen); };
}

// Sets the gravity fields and the radius fields together, so one config serves both emitter types.
// Without `pulls`, the radial and tangential accelerations stay at their defaults.
ParticleConfig fullConfig(EmitterType type, bool pulls) {
    ParticleConfig c;
    c.maxParticles = ParticleConfig::kMaxParticlesLimit;
    c.emitterType = type;
    c.particleLifespan = 100.f; // nobody dies while measuring
    c.angleVariance = 180.f;
    c.speed = 80.f;
    c.speedVariance = 20.f;
    c.gravity = {0.f, -30.f};
    if (pulls) {
        c.radialAcceleration = 10.f;
        c.tangentialAcceleration = 5.f;
    }
    c.maxRadius = 100.f;
    c.rotatePerSecond = 45.f;
    c.startParticleSize = 20.f;
    c.finishParticleSize = 4.f;
    c.finishColor = {1.f, 1.f, 1.f, 0.f};
    c.rotationEnd = 90.f;
    return c;
}

void updateBench(benchmark::State& state, EmitterType type, bool pulls) {
    ParticleEmitter e(fullConfig(type, pulls), random());
    // At this rate a 1/60 s step asks for about 16.7 million particles, so the limit in the
    // config, not the rate, decides how many there are. Stopping afterwards keeps emission out of
    // the timed loop.
    e.setEmissionRate(1e9f);
    e.update(1.f / 60.f);
    e.stop();
    std::int64_t advanced = 0;
    for (auto _ : state) {
        // The step is tiny so that particles barely age: using up the 100 s lifespan would take
        // about 100 million iterations. A larger step could let particles die during a long run
        // and change the load.
        e.update(1e-6f);
        // Adds the live count after each step instead of assuming the configured maximum, so the
        // throughput stays right if the emitter holds fewer.
        advanced += static_cast<std::int64_t>(e.particleCount());
        benchmark::DoNotOptimize(e.particles().x.data());
    }
    state.SetItemsProcessed(advanced);
    // Dividing by 1000 turns a per-second rate into a per-millisecond one: 2,000,000 particles
    // advanced in 0.5 s give 2000 / 0.5 = 4000.
    state.counters["particles/ms"] =
        benchmark::Counter(double(advanced) / 1000.0, benchmark::Counter::kIsRate);
}

void BM_UpdateGravity(benchmark::State& s) {
    updateBench(s, EmitterType::Gravity, false);
}
void BM_UpdateGravityWithPulls(benchmark::State& s) {
    updateBench(s, EmitterType::Gravity, true);
}
void BM_UpdateRadius(benchmark::State& s) {
    updateBench(s, EmitterType::Radius, false);
}

std::string real(const char* key, double v) {
    return std::string("<key>") + key + "</key><real>" + std::to_string(v) + "</real>\n";
}

// A designer file of the usual shape: every key, no embedded image.
std::string typicalFile(const std::string& extra = {}) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC "
                    "\"-//Apple//DTD PLIST 1.0//EN\" "
                    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                    "<plist version=\"1.0\"><dict>\n";
    const char* keys[] = {"angle",
                          "angleVariance",
                          "duration",
                          "finishColorAlpha",
                          "finishColorBlue",
                          "finishColorGreen",
                          "finishColorRed",
                          "finishColorVarianceAlpha",
                          "finishColorVarianceBlue",
                          "finishColorVarianceGreen",
                          "finishColorVarianceRed",
                          "finishParticleSize",
                          "finishParticleSizeVariance",
                          "gravityx",
                          "gravityy",
                          "maxRadius",
                          "maxRadiusVariance",
                          "minRadius",
                          "particleLifespan",
                          "particleLifespanVariance",
                          "radialAccelVariance",
                          "radialAcceleration",
                          "rotatePerSecond",
                          "rotatePerSecondVariance",
                          "rotationEnd",
                          "rotationEndVariance",
                          "rotationStart",
                          "rotationStartVariance",
                          "sourcePositionVariancex",
                          "sourcePositionVariancey",
                          "sourcePositionx",
                          "sourcePositiony",
                          "speed",
                          "speedVariance",
                          "startColorAlpha",
                          "startColorBlue",
                          "startColorGreen",
                          "startColorRed",
                          "startColorVarianceAlpha",
                          "startColorVarianceBlue",
                          "startColorVarianceGreen",
                          "startColorVarianceRed",
                          "startParticleSize",
                          "startParticleSizeVariance",
                          "tangentialAccelVariance",
                          "tangentialAcceleration"};
    // Gives each key a different number, from 0.25 for `angle` and 1.75 for `angleVariance` up to
    // 67.75 for the last. They only have to parse as reals; they do not describe a sensible
    // effect.
    double v = 0.25;
    for (const char* k : keys) {
        s += real(k, v);
        v += 1.5;
    }
    s += "<key>blendFuncSource</key><integer>770</integer>\n"
         "<key>blendFuncDestination</key><integer>1</integer>\n"
         "<key>emitterType</key><integer>0</integer>\n"
         "<key>maxParticles</key><integer>250</integer>\n"
         "<key>configName</key><string>ToolFinish</string>\n"
         "<key>textureFileName</key><string>particle.png</string>\n";
    // Goes in before the dict closes, so `extra` must consist of whole key and value pairs.
    s += extra;
    return s + "</dict></plist>\n";
}

std::string embeddedTexture() {
    // A 64 x 64 soft dot, gzip-packed and base64-encoded as designer tools write it.
    std::vector<std::uint8_t> rgba(64 * 64 * 4);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The centre lies between pixels, at 31.5. Pixel (31, 31) gets d of about 0.022 and
            // alpha 249; a corner gets about 1.39, which the clamp below turns into alpha 0 rather
            // than converting a negative number to an unsigned byte.
            const float d = std::hypot(x - 31.5f, y - 31.5f) / 32.f;
            const auto a = static_cast<std::uint8_t>(255 * std::max(0.f, 1.f - d));
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * 64 + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = a;
        }
    }
    const auto png = PngEncoder::encodeRgba(64, 64, rgba);
    z_stream zs{};
    // 15 selects the largest window and the added 16 makes zlib write a gzip header and trailer
    // instead of its own. The zeroed stream above selects the default allocators.
    deflateInit2(&zs, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the stream's settings, so it is asked for after initialisation. A
    // buffer this large lets the single `Z_FINISH` call write everything.
    std::vector<std::uint8_t> gz(deflateBound(&zs, png.size()) + 32);
    zs.next_in = const_cast<Bytef*>(png.data());
    zs.avail_in = static_cast<uInt>(png.size());
    zs.next_out = gz.data();
    zs.avail_out = static_cast<uInt>(gz.size());
    deflate(&zs, Z_FINISH);
    // Cuts off the unused end of the buffer, which would otherwise be encoded as trailing zero
    // bytes.
    gz.resize(zs.total_out);
    deflateEnd(&zs);
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string b64;
    std::size_t i = 0;
    for (; i + 2 < gz.size(); i += 3) {
        // Packs three bytes into 24 bits and reads them back as four 6-bit indices. The gzip
        // opening bytes 1F 8B 08 give 7, 56, 44 and 8, hence "H4sI".
        const unsigned v = (gz[i] << 16) | (gz[i + 1] << 8) | gz[i + 2];
        b64 += {abc[v >> 18], abc[(v >> 12) & 63], abc[(v >> 6) & 63], abc[v & 63]};
    }
    // One or two bytes may be left over. Missing bits count as zero and `=` pads the group to four
    // characters: a lone FF becomes "/w==".
    if (const std::size_t rest = gz.size() - i; rest > 0) {
        const unsigned v = (gz[i] << 16) | (rest > 1 ? gz[i + 1] << 8 : 0);
        b64 += {abc[v >> 18], abc[(v >> 12) & 63], rest > 1 ? abc[(v >> 6) & 63] : '=', '='};
    }
    return "<key>textureImageData</key><string>" + b64 + "</string>\n";
}

void parseBench(benchmark::State& state, const std::string& text) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    for (auto _ : state) {
        auto r = ParticleFileParser::parse(bytes.data(), bytes.size());
        // Unrecognised or rejected keys also count as failure, so a timing is not reported for a
        // file that was only partly understood. The explicit `break` is needed because
        // `SkipWithError` does not leave the loop itself.
        if (!r.ok || !r.badKeys.empty()) {
            state.SkipWithError("fixture did not parse cleanly");
            break;
        }
        benchmark::DoNotOptimize(r.config.maxParticles);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}

void BM_ParseTypicalFile(benchmark::State& s) {
    parseBench(s, typicalFile());
}
void BM_ParseFileWithEmbeddedTexture(benchmark::State& s) {
    parseBench(s, typicalFile(embeddedTexture()));
}

} // namespace

BENCHMARK(BM_UpdateGravity);
BENCHMARK(BM_UpdateGravityWithPulls);
BENCHMARK(BM_UpdateRadius);
BENCHMARK(BM_ParseTypicalFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseFileWithEmbeddedTexture)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
