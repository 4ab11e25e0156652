/*
 * Finds asset file names in C++ source text and compares them with the manifest. scanTree gathers
 * the source files and passes each text to scanText, where a small lexer walks it once, joins
 * neighbouring string literals and lets classify decide whether the result is a name, a numbered
 * pattern or neither. uncovered then looks plain names up exactly and tries patterns against the
 * manifest entries through matchFrom. readConversion is shared by classify and matchFrom, so both
 * agree on where a conversion ends and whether it is an integer one.
 */
#include "assets/AssetNameScanner.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>

namespace salon::test {

namespace {

// Compared by exact case at the end of a literal; classify also wants at least one character in
// front of the extension.
constexpr std::array kExtensions{std::string_view(".png"), std::string_view(".mp3"),
                                 std::string_view(".m4a"), std::string_view(".wav"),
                                 std::string_view(".plist")};
constexpr std::array kSourceExtensions{std::string_view(".cpp"), std::string_view(".cc"),
                                       std::string_view(".h"), std::string_view(".hpp"),
                                       std::string_view(".inl")};

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool isIdentChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// A printf conversion starting at text[i] == '%': its length, and whether it is an integer
// one. Flags, width and length modifiers are skipped.
struct Conversion {
    size_t length = 0;
    bool integer = false;
    bool percent = false;
};

Conversion readConversion(std::string_view text, size_t i) {
    // For "%02d" the 0 is taken as a flag, the 2 as the width and d as the conversion, which gives
    // length 4 and integer true. If the text ends before a conversion letter, the length covers
    // what was read and integer stays false.
    size_t j = i + 1;
    if (j < text.size() && text[j] == '%')
        return {2, false, true};
    while (j < text.size() && std::string_view("-+ #0").find(text[j]) != std::string_view::npos)
        ++j;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
        ++j;
    while (j < text.size() && std::string_view("hlzjt").find(text[j]) != std::string_view::npos)
        ++j;
    if (j >= text.size())
        return {j - i, false, false};
    char c = text[j];
    return {j - i + 1, c == 'd' || c == 'i' || c == 'u', false};
}

// Classifies a literal: not an asset name, a plain name or an integer pattern.
std::optional<bool> classify(std::string_view text) {
    bool named = std::any_of(kExtensions.begin(), kExtensions.end(), [&](std::string_view ext) {
        return endsWith(text, ext) && text.size() > ext.size();
    });
    if (!named || text.find('/') != std::string_view::npos)
        return std::nullopt;
    bool pattern = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        Conversion conv = readConversion(text, i);
        if (conv.percent) {
            // Together with the loop's own step this passes both percent signs, so the second one
            // is not taken for the start of a conversion.
            ++i;
            continue;
        }
        // One conversion that is not an integer rules out the whole literal, even if others in it
        // are integers, because the name cannot be checked as a numbered one.
        if (!conv.integer)
            return std::nullopt;
        pattern = true;
        i += conv.length - 1;
    }
    return pattern;
}

// Reads the escape sequence after a backslash at source[i]; appends what it stands for.
size_t readEscape(std::string_view source, size_t i, std::string& out) {
    // The result is the number of source characters used, backslash included, and the caller
    // advances by it. A backslash that ends the source counts as one and adds nothing.
    if (i + 1 >= source.size())
        return 1;
    char c = source[i + 1];
    switch (c) {
    case 'n':
        out += '\n';
        return 2;
    case 't':
        out += '\t';
        return 2;
    case 'x': {
        // Hex escapes take as many digits as follow: \x41 gives 4 * 16 + 1 = 65, the letter A, and
        // uses four characters.
        size_t j = i + 2;
        int value = 0;
        while (j < source.size() && std::isxdigit(static_cast<unsigned char>(source[j]))) {
            value = value * 16 + (std::isdigit(static_cast<unsigned char>(source[j]))
                                      ? source[j] - '0'
                                      : std::tolower(source[j]) - 'a' + 10);
            ++j;
        }
        out += static_cast<char>(value);
        return j - i;
    }
    default:
        if (c >= '0' && c <= '7') {
            // Octal escapes stop after three digits, hence the i + 4 bound: \101 gives 65, and a
            // fourth digit would be ordinary text.
            size_t j = i + 1;
            int value = 0;
            while (j < source.size() && j < i + 4 && source[j] >= '0' && source[j] <= '7')
                value = value * 8 + (source[j++] - '0');
            out += static_cast<char>(value);
            return j - i;
        }
        out += c; // \" \\ \' \? and the rest stand for themselves here
        return 2;
    }
}

// Single pass over one source text. run looks at the character at m_pos and hands over to the skip
// or read method for that construct, and each of them leaves m_pos behind what it used. Whatever
// jumps over newlines must add them to m_line, or later names are reported on the wrong line. run
// moves the result out, so a Lexer serves for one call.
class Lexer {
public:
    Lexer(std::string_view source, const std::filesystem::path& file)
        : m_src(source), m_file(file) {}

    std::vector<AssetName> run() {
        while (m_pos < m_src.size()) {
            char c = m_src[m_pos];
            if (c == '\n') {
                ++m_line;
                ++m_pos;
            } else if (startsWith("//")) {
                skipLineComment();
            } else if (startsWith("/*")) {
                skipBlockComment();
            } else if (c == '"' || isRawStart()) {
                readLiteralRun();
            } else if (c == '\'') {
                // A quote right after a (hex) digit is a digit separator: 1'000, 0xFF'FF.
                if (m_pos > 0 && std::isxdigit(static_cast<unsigned char>(m_src[m_pos - 1])))
                    ++m_pos;
                else
                    skipCharLiteral();
            } else {
                ++m_pos;
            }
        }
        flush();
        return std::move(m_found);
    }

private:
    bool startsWith(std::string_view s) const { return m_src.substr(m_pos, s.size()) == s; }

    // R"...(, u8R"...(, LR"...( and friends, not preceded by an identifier character.
    bool isRawStart() const {
        // In an identifier that ends in R, such as FOOR"x", the R belongs to the name and the
        // literal is a plain one.
        if (m_pos > 0 && isIdentChar(m_src[m_pos - 1]))
            return false;
        for (std::string_view prefix : {"R\"", "u8R\"", "uR\"", "UR\"", "LR\""}) {
            if (startsWith(prefix))
                return true;
        }
        return false;
    }

    void skipLineComment() {
        // Stops on the newline without taking it, so that the caller's loop counts the line.
        while (m_pos < m_src.size() && m_src[m_pos] != '\n')
            ++m_pos;
    }

    void skipBlockComment() {
        m_pos += 2;
        while (m_pos < m_src.size() && !startsWith("*/")) {
            if (m_src[m_pos] == '\n')
                ++m_line;
            ++m_pos;
        }
        m_pos = std::min(m_src.size(), m_pos + 2);
    }

    void skipCharLiteral() {
        ++m_pos;
        // A backslash takes the next character with it, so the quote in '\'' does not end the
        // literal early.
        while (m_pos < m_src.size() && m_src[m_pos] != '\'' && m_src[m_pos] != '\n')
            m_pos += m_src[m_pos] == '\\' ? 2 : 1;
        ++m_pos;
    }

    // One literal at m_pos (plain or raw); appends its text to the pending run.
    void readLiteral() {
        // Only the first literal of a run sets the line, so a name joined from several lines is
        // reported where it starts.
        if (m_pending.empty() && !m_inRun)
            m_runLine = m_line;
        m_inRun = true;
        if (m_src[m_pos] != '"') { // raw string: prefix R"delim( ... )delim"
            m_pos = m_src.find('"', m_pos) + 1;
            size_t open = m_src.find('(', m_pos);
            if (open == std::string_view::npos) {
                m_pos = m_src.size();
                return;
            }
            // The text between the quote and the bracket is the delimiter. For R"x(a.png)x" the
            // closing mark is )x", so a plain )" inside the body does not end the string.
            std::string close = ")" + std::string(m_src.substr(m_pos, open - m_pos)) + "\"";
            size_t end = m_src.find(close, open + 1);
            if (end == std::string_view::npos)
                end = m_src.size();
            std::string_view body = m_src.substr(open + 1, end - open - 1);
            // m_pos jumps over the whole body at once, so its newlines have to be counted here.
            m_line += static_cast<int>(std::count(body.begin(), body.end(), '\n'));
            m_pending += body;
            m_pos = std::min(m_src.size(), end + close.size());
            return;
        }
        ++m_pos;
        while (m_pos < m_src.size() && m_src[m_pos] != '"' && m_src[m_pos] != '\n') {
            if (m_src[m_pos] == '\\')
                m_pos += readEscape(m_src, m_pos, m_pending);
            else
                m_pending += m_src[m_pos++];
        }
        ++m_pos;
    }

    // A literal and any literals that follow it with only blanks or comments between.
    void readLiteralRun() {
        readLiteral();
        for (;;) {
            // Looking for another literal may cross blanks and comments. If none follows, position
            // and line go back together, since run walks the gap again and would otherwise count
            // its newlines twice.
            size_t save = m_pos;
            int saveLine = m_line;
            skipBlanks();
            if (m_pos < m_src.size() && (m_src[m_pos] == '"' || isRawStart())) {
                readLiteral();
                continue;
            }
            // a u8/u/U/L prefix before the next literal
            size_t p = m_pos;
            while (p < m_src.size() &&
                   std::string_view("u8UL").find(m_src[p]) != std::string_view::npos)
                ++p;
            // At most two prefix characters directly before a quote count, as in "a" u8"b.png".
            // Anything else is ordinary code and ends the run.
            if (p > m_pos && p < m_src.size() && m_src[p] == '"' && p - m_pos <= 2) {
                m_pos = p;
                readLiteral();
                continue;
            }
            m_pos = save;
            m_line = saveLine;
            break;
        }
        flush();
    }

    void skipBlanks() {
        for (;;) {
            while (m_pos < m_src.size() && std::isspace(static_cast<unsigned char>(m_src[m_pos]))) {
                if (m_src[m_pos] == '\n')
                    ++m_line;
                ++m_pos;
            }
            if (startsWith("//"))
                skipLineComment();
            else if (startsWith("/*"))
                skipBlockComment();
            else
                return;
        }
    }

    void flush() {
        if (!m_inRun)
            return;
        // Classified only once the run is complete: "shower" " plz.mp3" must give one name, not
        // the false name " plz.mp3". Runs that are not asset names are dropped here.
        if (auto kind = classify(m_pending))
            m_found.push_back({m_pending, *kind, m_file, m_runLine});
        m_pending.clear();
        m_inRun = false;
    }

    // A view, not a copy: the source text must outlive the Lexer. The names found own their text.
    std::string_view m_src;
    std::filesystem::path m_file;
    size_t m_pos = 0;
    int m_line = 1;
    int m_runLine = 1;
    // Kept apart from m_pending because an empty literal also opens a run: in "" "a.png" the
    // pending text is still empty at the second literal.
    bool m_inRun = false;
    std::string m_pending;
    std::vector<AssetName> m_found;
};

// Compares pattern from p with name from n, and recurses after each integer conversion. For
// a%d%d.png against a12.png, the first conversion takes 12 and leaves the second without a digit,
// so it is retried with 1, the second takes 2, and the rest matches.
bool matchFrom(std::string_view pattern, size_t p, std::string_view name, size_t n) {
    while (p < pattern.size()) {
        if (pattern[p] == '%') {
            Conversion conv = readConversion(pattern, p);
            if (conv.percent) {
                if (n >= name.size() || name[n] != '%')
                    return false;
                p += 2;
                ++n;
                continue;
            }
            if (!conv.integer)
                return false;
            if (n < name.size() && name[n] == '-')
                ++n;
            size_t digits = n;
            while (n < name.size() && std::isdigit(static_cast<unsigned char>(name[n])))
                ++n;
            // Try every split of the digit run, longest first, so "%d%d" still matches.
            for (size_t end = n; end > digits; --end) {
                if (matchFrom(pattern, p + conv.length, name, end))
                    return true;
            }
            // Also reached when there was no digit at all, so hair-%d.png does not match
            // hair-.png.
            return false;
        }
        if (n >= name.size() || pattern[p] != name[n])
            return false;
        ++p;
        ++n;
    }
    // The name must be used up too, or hair-3.png.png would match hair-%d.png.
    return n == name.size();
}

} // namespace

std::vector<AssetName> AssetNameScanner::scanText(std::string_view source,
                                                  const std::filesystem::path& file) {
    return Lexer(source, file).run();
}

std::vector<AssetName> AssetNameScanner::scanTree(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec))
        return {};
    // The error_code forms report trouble without throwing; a failed step ends the walk with the
    // files found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        std::string ext = it->path().extension().string();
        if (std::find(kSourceExtensions.begin(), kSourceExtensions.end(), ext) !=
            kSourceExtensions.end())
            files.push_back(it->path());
    }
    // Directory order is unspecified, so sorting keeps the order of names and messages the same
    // from run to run.
    std::sort(files.begin(), files.end());
    std::vector<AssetName> names;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        auto found = scanText(text.str(), file);
        names.insert(names.end(), found.begin(), found.end());
    }
    return names;
}

bool AssetNameScanner::matchesPattern(std::string_view pattern, std::string_view name) {
    return matchFrom(pattern, 0, name, 0);
}

std::vector<std::string> AssetNameScanner::uncovered(const std::vector<AssetName>& names,
                                                     const AssetManifest& manifest) {
    std::vector<std::string> problems;
    for (const auto& name : names) {
        std::string where = name.file.string() + ":" + std::to_string(name.line) + ": ";
        if (!name.pattern) {
            if (!manifest.find(name.text))
                problems.push_back(where + "\"" + name.text + "\" is not in the asset manifest");
            continue;
        }
        // One matching entry is enough: the numbers the code really formats are not known here.
        // The entry's type plays no part, as in the lookup of plain names.
        bool any =
            std::any_of(manifest.entries().begin(), manifest.entries().end(),
                        [&](const ManifestEntry& e) { return matchesPattern(name.text, e.name); });
        if (!any)
            problems.push_back(where + "pattern \"" + name.text +
                               "\" matches no name in the asset manifest");
    }
    return problems;
}

} // namespace salon::test
