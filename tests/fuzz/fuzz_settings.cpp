// The settings-file reader on arbitrary bytes: it must never crash, hang or read out of
// bounds, and whatever it reads must come back unchanged through a write and a re-read.
#include "engine/settings/SettingsFile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool same(const engine::SettingsFile::Value& a, const engine::SettingsFile::Value& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const auto* f = std::get_if<float>(&a)) {
        const float g = std::get<float>(b);
        return std::isnan(*f) ? std::isnan(g) : std::memcmp(f, &g, sizeof g) == 0;
    }
    if (const auto* d = std::get_if<double>(&a)) {
        const double e = std::get<double>(b);
        return std::isnan(*d) ? std::isnan(e) : std::memcmp(d, &e, sizeof e) == 0;
    }
    return a == b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::SettingsFile;
    const SettingsFile::ReadResult first =
        SettingsFile::parse({reinterpret_cast<const char*>(data), size});
    const std::string written = SettingsFile::serialize(first.values);
    const SettingsFile::ReadResult second = SettingsFile::parse(written);
    bool ok = second.problem.empty() && second.values.size() == first.values.size();
    for (auto a = first.values.begin(), b = second.values.begin(); ok && a != first.values.end();
         ++a, ++b) {
        ok = a->first == b->first && same(a->second, b->second);
    }
    if (!ok) {
        std::fprintf(stderr, "settings changed through a write and a read:\n%s\n", written.c_str());
        std::abort();
    }
    return 0;
}
