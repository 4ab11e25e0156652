// Writes the length of every sound file in a pack folder, as FFmpeg's demuxer gives it
// (SoundDuration::probe), one "name<TAB>seconds" line a file, to OUT. The browser build has
// no FFmpeg: its runner reads this table, so a script's journal there matches the native
// runner's to the last digit.
// Usage: salon_sound_lengths PACK_DIR OUT
#include "platform/ffmpeg/SoundDuration.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PACK_DIR OUT\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(argv[1], ec)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() &&
            (ext == ".mp3" || ext == ".m4a" || ext == ".wav" || ext == ".ogg")) {
            names.push_back(entry.path().filename().string());
        }
    }
    if (ec) {
        std::fprintf(stderr, "%s: cannot list %s: %s\n", argv[0], argv[1], ec.message().c_str());
        return 1;
    }
    std::sort(names.begin(), names.end());
    std::FILE* out = std::fopen(argv[2], "w");
    if (!out) {
        std::perror(argv[2]);
        return 1;
    }
    for (const std::string& name : names) {
        if (name.find_first_of("\t\n") != std::string::npos) {
            continue; // the table's separators cannot stand in a name
        }
        if (const auto seconds =
                engine::SoundDuration::probe((fs::path(argv[1]) / name).string())) {
            // 17 digits give the same double back.
            std::fprintf(out, "%s\t%.17g\n", name.c_str(), *seconds);
        }
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
