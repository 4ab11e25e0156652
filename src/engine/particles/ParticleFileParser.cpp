/*
 * Turns the bytes of an XML property list into a ParticleConfig, along with lists of the keys it
 * had to refuse or clamp. Bytes pass the size and nesting limits before an XML tree is built; then
 * the dictionary is walked once, pairing each key with the value element after it. Each pair goes
 * first through a table of plain float fields, then through the particle count, then through the
 * keys that need their own conversion. A bad value costs only its own key, while a document
 * without a usable dictionary fails as a whole and leaves the config at its defaults.
 */
#include "engine/particles/ParticleFileParser.h"

#include "engine/particles/EmbeddedImage.h"
#include "engine/particles/XmlDepthScanner.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

namespace engine {

namespace {

using FloatRef = float& (*)(ParticleConfig&);

// The largest magnitude each kind of value may take, far beyond what a designer uses and
// small enough that a particle's motion over its longest life stays finite and its angle
// fits the emitter's whole-turn arithmetic. Larger ones are clamped (one warning).
constexpr double kSize = ParticleConfig::kMaxParticleSize; // points
constexpr double kAngle = 3600.0;                          // degrees: ten turns
constexpr double kSpin = 36000.0;                          // degrees a second: 100 turns
constexpr double kTime = 3600.0;                           // seconds of a particle's life
constexpr double kReach = 100000.0;                        // points, and points a second
constexpr double kPull = 1000000.0;                        // points a second squared
// Wider than 0..1 on purpose of range only: the emitter clamps each colour after adding its
// variance, so a start value of 2 with no variance is drawn as 1.
constexpr double kColour = 16.0;                           // components of 0..1

// One row of the table below. `field` is a plain function pointer, which the captureless lambdas
// convert to, and returns a reference into the config it is given, so one loop can write every
// float, including nested ones such as gravity.x. The limit is symmetric, so negative values pass
// as well.
struct FloatKey {
    const char* name;
    double limit; // values are clamped to +-limit
    FloatRef field;
};

// Plain numeric keys; the ones needing checks or conversion are handled by name below.
// Sizes: the finish size's -1, "keep the start size", is inside their range.
const FloatKey kFloatKeys[] = {
    {"particleLifespan", kTime, [](ParticleConfig& c) -> float& { return c.particleLifespan; }},
    {"particleLifespanVariance", kTime,
     [](ParticleConfig& c) -> float& { return c.particleLifespanVariance; }},
    {"angle", kAngle, [](ParticleConfig& c) -> float& { return c.angle; }},
    {"angleVariance", kAngle, [](ParticleConfig& c) -> float& { return c.angleVariance; }},
    {"speed", kReach, [](ParticleConfig& c) -> float& { return c.speed; }},
    {"speedVariance", kReach, [](ParticleConfig& c) -> float& { return c.speedVariance; }},
    {"gravityx", kPull, [](ParticleConfig& c) -> float& { return c.gravity.x; }},
    {"gravityy", kPull, [](ParticleConfig& c) -> float& { return c.gravity.y; }},
    {"radialAcceleration", kPull, [](ParticleConfig& c) -> float& { return c.radialAcceleration; }},
    {"radialAccelVariance", kPull,
     [](ParticleConfig& c) -> float& { return c.radialAccelVariance; }},
    {"tangentialAcceleration", kPull,
     [](ParticleConfig& c) -> float& { return c.tangentialAcceleration; }},
    {"tangentialAccelVariance", kPull,
     [](ParticleConfig& c) -> float& { return c.tangentialAccelVariance; }},
    {"maxRadius", kReach, [](ParticleConfig& c) -> float& { return c.maxRadius; }},
    {"maxRadiusVariance", kReach, [](ParticleConfig& c) -> float& { return c.maxRadiusVariance; }},
    {"minRadius", kReach, [](ParticleConfig& c) -> float& { return c.minRadius; }},
    {"rotatePerSecond", kSpin, [](ParticleConfig& c) -> float& { return c.rotatePerSecond; }},
    {"rotatePerSecondVariance", kSpin,
     [](ParticleConfig& c) -> float& { return c.rotatePerSecondVariance; }},
    {"sourcePositionx", kReach, [](ParticleConfig& c) -> float& { return c.sourcePosition.x; }},
    {"sourcePositiony", kReach, [](ParticleConfig& c) -> float& { return c.sourcePosition.y; }},
    {"sourcePositionVariancex", kReach,
     [](ParticleConfig& c) -> float& { return c.sourcePositionVariance.x; }},
    {"sourcePositionVariancey", kReach,
     [](ParticleConfig& c) -> float& { return c.sourcePositionVariance.y; }},
    {"startColorRed", kColour, [](ParticleConfig& c) -> float& { return c.startColor.r; }},
    {"startColorGreen", kColour, [](ParticleConfig& c) -> float& { return c.startColor.g; }},
    {"startColorBlue", kColour, [](ParticleConfig& c) -> float& { return c.startColor.b; }},
    {"startColorAlpha", kColour, [](ParticleConfig& c) -> float& { return c.startColor.a; }},
    {"startColorVarianceRed", kColour,
     [](ParticleConfig& c) -> float& { return c.startColorVariance.r; }},
    {"startColorVarianceGreen", kColour,
     [](ParticleConfig& c) -> float& { return c.startColorVariance.g; }},
    {"startColorVarianceBlue", kColour,
     [](ParticleConfig& c) -> float& { return c.startColorVariance.b; }},
    {"startColorVarianceAlpha", kColour,
     [](ParticleConfig& c) -> float& { return c.startColorVariance.a; }},
    {"finishColorRed", kColour, [](ParticleConfig& c) -> float& { return c.finishColor.r; }},
    {"finishColorGreen", kColour, [](ParticleConfig& c) -> float& { return c.finishColor.g; }},
    {"finishColorBlue", kColour, [](ParticleConfig& c) -> float& { return c.finishColor.b; }},
    {"finishColorAlpha", kColour, [](ParticleConfig& c) -> float& { return c.finishColor.a; }},
    {"finishColorVarianceRed", kColour,
     [](ParticleConfig& c) -> float& { return c.finishColorVariance.r; }},
    {"finishColorVarianceGreen", kColour,
     [](ParticleConfig& c) -> float& { return c.finishColorVariance.g; }},
    {"finishColorVarianceBlue", kColour,
     [](ParticleConfig& c) -> float& { return c.finishColorVariance.b; }},
    {"finishColorVarianceAlpha", kColour,
     [](ParticleConfig& c) -> float& { return c.finishColorVariance.a; }},
    {"rotationStart", kAngle, [](ParticleConfig& c) -> float& { return c.rotationStart; }},
    {"rotationStartVariance", kAngle,
     [](ParticleConfig& c) -> float& { return c.rotationStartVariance; }},
    {"rotationEnd", kAngle, [](ParticleConfig& c) -> float& { return c.rotationEnd; }},
    {"rotationEndVariance", kAngle,
     [](ParticleConfig& c) -> float& { return c.rotationEndVariance; }},
    {"startParticleSize", kSize, [](ParticleConfig& c) -> float& { return c.startParticleSize; }},
    {"startParticleSizeVariance", kSize,
     [](ParticleConfig& c) -> float& { return c.startParticleSizeVariance; }},
    {"finishParticleSize", kSize, [](ParticleConfig& c) -> float& { return c.finishParticleSize; }},
    {"finishParticleSizeVariance", kSize,
     [](ParticleConfig& c) -> float& { return c.finishParticleSizeVariance; }},
};

// Returns a view into the caller's characters, so it lives no longer than they do. For "  12\n"
// the first kept index is 2 and the last is 3, giving length 2; text of nothing but whitespace
// gives an empty view.
std::string_view trim(std::string_view s) {
    const char* ws = " \t\r\n";
    const std::size_t b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) {
        return {};
    }
    const std::size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// Reads with from_chars, which ignores the locale, so the decimal separator is a point on every
// machine. It accepts neither leading whitespace nor a leading plus, hence the trimming and the
// prefix removal first.
std::optional<double> parseNumber(std::string_view text) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be consumed: "12px" stops at the p and is refused rather than read as
    // 12. Words such as "inf" and "nan" do parse here; numberOf turns them away.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return v;
}

// A value element as a number: <real>, <integer>, a numeric <string>, <true/> or <false/>.
std::optional<double> numberOf(const pugi::xml_node& value) {
    const std::string_view kind = value.name();
    // Stays empty for any other element, such as an array or a nested dict, which then counts as
    // not a number.
    std::optional<double> v;
    if (kind == "real" || kind == "integer" || kind == "string") {
        v = parseNumber(value.child_value());
    } else if (kind == "true") {
        v = 1.0;
    } else if (kind == "false") {
        v = 0.0;
    }
    // Anything a float cannot hold is as useless as NaN.
    if (!v || !std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return v;
}

// The view points into the XML document's own text, so callers must copy whatever has to outlive
// the document.
std::optional<std::string_view> stringOf(const pugi::xml_node& value) {
    const std::string_view kind = value.name();
    if (kind == "string" || kind == "data") {
        return std::string_view(value.child_value());
    }
    return std::nullopt;
}

// Works on the double before any cast, so a fraction such as 770.5 is refused instead of being cut
// to 770 (0x302), which is valid.
bool isBlendFactor(double v) {
    // GL_ZERO, GL_ONE, GL_SRC_COLOR .. GL_SRC_ALPHA_SATURATE.
    return v == 0 || v == 1 || (v >= 0x300 && v <= 0x308 && v == std::floor(v));
}

// The keys with values of their own kind; false when the value is unusable.
bool applyOther(ParticleConfig& c, std::string_view key, const pugi::xml_node& value) {
    // Any negative number means endless emission, so -1 and -5 end up the same. There is no upper
    // clamp here; numberOf has already made sure that the value fits a float.
    if (key == "duration") {
        const auto v = numberOf(value);
        if (!v) {
            return false;
        }
        c.duration = *v < 0 ? ParticleConfig::kForever : static_cast<float>(*v);
        return true;
    }
    // Compared exactly, so 0.5 or 2 is refused and the type keeps its earlier value.
    if (key == "emitterType") {
        const auto v = numberOf(value);
        if (!v || (*v != 0 && *v != 1)) {
            return false;
        }
        c.emitterType = *v == 0 ? EmitterType::Gravity : EmitterType::Radius;
        return true;
    }
    // Both keys share one check; the conditional below yields a reference to the chosen field, and
    // that field alone is assigned.
    if (key == "blendFuncSource" || key == "blendFuncDestination") {
        const auto v = numberOf(value);
        if (!v || !isBlendFactor(*v)) {
            return false;
        }
        (key == "blendFuncSource" ? c.blendFunc.src : c.blendFunc.dst) = static_cast<unsigned>(*v);
        return true;
    }
    // Accepts a name or a number. A string that is not one of the three names falls through to the
    // numeric reading, so a string element holding "1" still works.
    if (key == "positionType") {
        if (const auto s = stringOf(value)) {
            const std::string_view name = trim(*s);
            if (name == "free") {
                c.positionType = PositionType::Free;
                return true;
            }
            if (name == "relative") {
                c.positionType = PositionType::Relative;
                return true;
            }
            if (name == "grouped") {
                c.positionType = PositionType::Grouped;
                return true;
            }
        }
        const auto v = numberOf(value);
        if (!v || (*v != 0 && *v != 1 && *v != 2)) {
            return false;
        }
        // The check above leaves just 0, 1 and 2, and the cast relies on the enumerators having
        // those same values. Renumbering PositionType would change what existing files mean.
        c.positionType = static_cast<PositionType>(static_cast<int>(*v));
        return true;
    }
    if (key == "textureFileName") {
        const auto s = stringOf(value);
        if (!s) {
            return false;
        }
        // Copied because the view dies with the document. The name is stored as the file gives it;
        // ParticleSystem.cpp decides where it may point when it looks the texture up.
        c.textureFileName = std::string(trim(*s));
        return true;
    }
    if (key == "textureImageData") {
        const auto s = stringOf(value);
        if (!s) {
            return false;
        }
        // An empty element means no embedded picture, which is a valid choice and not a decoding
        // failure, so the key is not reported.
        if (trim(*s).empty()) {
            c.textureImageData.clear();
            return true;
        }
        return EmbeddedImage::decode(*s, c.textureImageData);
    }
    // Keys of other tools are not ours to judge.
    return true;
}

// What became of one key. Used also covers keys nobody here knows, so they cause no warning; the
// other two decide which list of the result the key lands in.
enum class Verdict { Used, Unusable, Clamped };

// Applies one key.
Verdict apply(ParticleConfig& c, std::string_view key, const pugi::xml_node& value) {
    // Names are matched exactly, including case. The first match returns, so a key in this table
    // never reaches the branches below.
    for (const FloatKey& k : kFloatKeys) {
        if (key == k.name) {
            const auto v = numberOf(value);
            if (!v) {
                return Verdict::Unusable;
            }
            // A speed of 250000 is stored as 100000 and reported as clamped. The verdict is taken
            // from the value before clamping, so one lying exactly on the limit counts as used.
            k.field(c) = static_cast<float>(std::clamp(*v, -k.limit, k.limit));
            return std::fabs(*v) <= k.limit ? Verdict::Used : Verdict::Clamped;
        }
    }
    if (key == "maxParticles") {
        const auto v = numberOf(value);
        if (!v) {
            return Verdict::Unusable;
        }
        // Clamped while still a double, because casting a value beyond int's range would be
        // undefined. Rounding alone is not reported: 99.6 becomes 100 and counts as used, while -3
        // becomes 0 and counts as clamped.
        const double clamped =
            std::clamp(std::round(*v), 0.0, double(ParticleConfig::kMaxParticlesLimit));
        c.maxParticles = static_cast<int>(clamped);
        return clamped == std::round(*v) ? Verdict::Used : Verdict::Clamped;
    }
    return applyOther(c, key, value) ? Verdict::Used : Verdict::Unusable;
}

// Skips text and other nodes that are not elements. With no element it returns a null node, whose
// name is an empty string, so the caller's name comparison simply fails.
pugi::xml_node firstElement(const pugi::xml_node& parent) {
    for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_element) {
            return n;
        }
    }
    return {};
}

} // namespace

// Every error return comes before the first key is applied, which is what keeps `config` at its
// defaults whenever `ok` is false.
ParticleFileParser::Result ParticleFileParser::parse(const std::uint8_t* data, std::size_t size) {
    Result result;
    if (size == 0 || data == nullptr) {
        result.error = "empty file";
        return result;
    }
    if (size > kMaxFileBytes) {
        result.error = "file too large";
        return result;
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Measured on the raw bytes before the tree is built, so a document nested beyond the limit
    // never reaches the XML parser.
    const std::size_t depth = XmlDepthScanner::maxDepth(text);
    if (depth > kMaxXmlDepth) {
        result.error = "XML nested too deeply";
        return result;
    }

    // Owns the text that `key` and the value strings point into, so it must stay alive until the
    // loop below is done.
    pugi::xml_document doc;
    // UTF-8 only: the depth scan above reads the bytes as such, and a parser that
    // converted from UTF-16 first would see elements the scan did not.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(data, size, pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        result.error = std::string("bad XML: ") + parsed.description() + " at offset " +
                       std::to_string(parsed.offset);
        return result;
    }
    // The dictionary may sit inside a plist element or be the root itself. Inside a plist only the
    // first child element is considered.
    pugi::xml_node dict = doc.document_element();
    if (std::strcmp(dict.name(), "plist") == 0) {
        dict = firstElement(dict);
    }
    if (std::strcmp(dict.name(), "dict") != 0) {
        result.error = "no property-list dictionary";
        return result;
    }

    // <key>name</key> followed by its value element; stray elements are skipped.
    std::string_view key;
    // True between a key and its value. Of two keys in a row the later one replaces the earlier,
    // which is dropped without a report.
    bool haveKey = false;
    for (pugi::xml_node n = dict.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element) {
            continue;
        }
        if (std::strcmp(n.name(), "key") == 0) {
            key = trim(n.child_value());
            haveKey = true;
            continue;
        }
        if (!haveKey) {
            continue;
        }
        // Cleared before the value is applied, so a second value element after the same key is
        // skipped as stray.
        haveKey = false;
        // Pairs are applied in file order, so when a key is repeated its last usable value wins.
        // Both lists build their own strings from the view, so the result does not depend on the
        // document.
        switch (apply(result.config, key, n)) {
        case Verdict::Used:
            break;
        case Verdict::Unusable:
            result.badKeys.emplace_back(key);
            break;
        case Verdict::Clamped:
            result.clampedKeys.emplace_back(key);
            break;
        }
    }
    // Reached even if the dictionary is empty or every value was refused; callers learn about
    // single bad values from the two lists.
    result.ok = true;
    return result;
}

} // namespace engine
