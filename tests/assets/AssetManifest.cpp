/*
 * Turns manifest text into a flat list of entries that the tests search by name. load reads the
 * whole file into memory and hands it to parse, which takes one line at a time, splits it into
 * words and checks them by entry type. The first bad line ends the parse, and its number goes into
 * the error text. Entries are appended and the list is not cleared, so a second parse adds to what
 * the first one stored.
 */
#include "assets/AssetManifest.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace salon::test {

namespace {

// Splits a manifest line into words; a word in double quotes may hold blanks, commas and
// brackets (file names do), and backslash escapes the next character inside quotes.
bool splitWords(std::string_view line, std::vector<std::string>& words, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i >= line.size())
            break;
        std::string word;
        bool quoted = false;
        // A quote only switches the mode and is not stored, so quoted and bare parts join into one
        // word: a"b c"d gives ab cd, and "" gives an empty word.
        while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
            char c = line[i++];
            if (c == '"') {
                quoted = !quoted;
            } else if (c == '\\' && quoted && i < line.size()) {
                word += line[i++];
            } else {
                word += c;
            }
        }
        if (quoted) {
            error = "unterminated quote";
            return false;
        }
        words.push_back(std::move(word));
    }
    return true;
}

// Succeeds only if the number uses up the whole text: 10 passes, while 10px, an empty word or a
// value too large for int fails.
bool toInt(const std::string& text, int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

bool AssetManifest::parse(std::string_view text, std::string& error) {
    int number = 0;
    size_t pos = 0;
    // Equality is allowed, so text ending in a newline yields one more empty line, which is
    // skipped. After the last line pos is size + 1, which ends the loop.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++number;
        // load opens the file in binary mode, so the carriage return of a CRLF line is still here
        // and would stick to the last word.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#')
            continue;
        std::vector<std::string> words;
        std::string why;
        if (!splitWords(line, words, why)) {
            error = std::to_string(number) + ": " + why;
            return false;
        }
        if (words.size() < 2 || words[1].empty()) {
            error = std::to_string(number) + ": expected a type and a quoted name";
            return false;
        }
        ManifestEntry entry{words[0], words[1], 0, 0, {}, number, {}};
        if (entry.type == "image") {
            if (words.size() < 4 || !toInt(words[2], entry.width) ||
                !toInt(words[3], entry.height) || entry.width <= 0 || entry.height <= 0) {
                error = std::to_string(number) + ": image needs a width and a height";
                return false;
            }
            if (words.size() > 4)
                entry.kind = words[4];
        } else if (entry.type == "particle") {
            if (words.size() != 4) {
                error = std::to_string(number) + ": particle needs a preset and a texture";
                return false;
            }
            entry.texture = words[3];
        } else if (entry.type != "sound") {
            error = std::to_string(number) + ": unknown entry type '" + entry.type + "'";
            return false;
        }
        m_entries.push_back(std::move(entry));
    }
    return true;
}

bool AssetManifest::load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!parse(text.str(), error)) {
        error = file.string() + ":" + error;
        return false;
    }
    return true;
}

const ManifestEntry* AssetManifest::find(std::string_view name) const {
    // With duplicate names the first entry wins. The pointer leads into m_entries, so a later
    // parse that adds entries can invalidate it.
    for (const auto& entry : m_entries) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

} // namespace salon::test
