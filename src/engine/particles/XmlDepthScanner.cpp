/*
 * Walks the text once, from one '<' to the next, keeping the number of open elements and its
 * highest value. The characters after the '<' choose the branch, and each markup branch moves i
 * past its whole construct, so markup characters inside it are not counted. A construct that is
 * not closed sets i to npos, which ends the loop with the depth found so far.
 */
#include "engine/particles/XmlDepthScanner.h"

#include <algorithm>

namespace engine {

namespace {

bool isNameStart(char c) {
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters and are accepted as name starts.
    // Without the cast they would compare as negative where char is signed.
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}

// Position just past `terminator` at or after `from`, or npos.
std::size_t skipPast(std::string_view text, std::size_t from, std::string_view terminator) {
    const std::size_t at = text.find(terminator, from);
    return at == std::string_view::npos ? at : at + terminator.size();
}

} // namespace

std::size_t XmlDepthScanner::maxDepth(std::string_view text) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        // The longer openers are tested before the plain "<!", which would match comments and
        // CDATA too.
        if (rest.starts_with("<!--")) {
            i = skipPast(text, i + 4, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            i = skipPast(text, i + 9, "]]>");
        } else if (rest.starts_with("<?")) {
            i = skipPast(text, i + 2, "?>");
        } else if (rest.starts_with("<!")) {
            // <!DOCTYPE ...>: quoted ids may hold '>'. Anything with markup inside (an internal
            // subset, comments or instructions) is refused rather than second-guessed.
            std::size_t j = i + 2;
            char quote = 0;
            for (; j < n; ++j) {
                const char c = text[j];
                if (quote) {
                    if (c == quote) {
                        quote = 0;
                    }
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '[' || c == '<') {
                    return kUnmeasurable;
                } else if (c == '>') {
                    break;
                }
            }
            i = j < n ? j + 1 : std::string_view::npos;
        } else if (rest.starts_with("</")) {
            // Names are not matched against their opening tags, and a surplus closing tag leaves
            // the depth at 0 instead of wrapping around.
            depth = depth > 0 ? depth - 1 : 0;
            i = skipPast(text, i + 2, ">");
        } else if (rest.size() > 1 && isNameStart(rest[1])) {
            // For <a><b/></a> the depth goes 1, 2, back to 1 at the self-closing b, then 0, and
            // the result is 2.
            ++depth;
            deepest = std::max(deepest, depth);
            // Inside the tag: quoted values may hold '>' or "/>".
            std::size_t j = i + 2;
            char quote = 0;
            bool selfClosing = false;
            for (; j < n; ++j) {
                const char c = text[j];
                if (quote) {
                    if (c == quote) {
                        quote = 0;
                    }
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    // Reading j - 1 stays inside the tag, since j starts two characters after the
                    // '<'. In <a b="x/"> the character before '>' is the quote, so the element
                    // stays open.
                    selfClosing = text[j - 1] == '/';
                    break;
                }
            }
            if (selfClosing) {
                --depth;
            }
            i = j < n ? j + 1 : std::string_view::npos;
        } else {
            // A '<' that opens no known construct is treated as text.
            ++i;
        }
    }
    return deepest;
}

} // namespace engine
