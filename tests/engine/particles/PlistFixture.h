/*
 * Turns an ordered list of keys and values into the text of an XML property list. Small helpers
 * wrap a number or a string in its element, plist() joins the entries under a single dict, and
 * bytes() turns finished text into a byte vector. The functions share no state, so a test can take
 * burstEntries(), change or drop entries, and build the document as the last step.
 */
#pragma once

// Builds particle property lists for tests: each entry is a key and the raw XML of its
// value element.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace particles_test {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Keys and values are inserted without escaping. A test can therefore plant odd markup as a value,
// but plain text holding & or < must be escaped beforehand. Order is kept and a duplicate key is
// written twice.
inline std::string plist(const Entries& entries) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                      "<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : entries) {
        xml += "  <key>" + key + "</key>\n  " + value + "\n";
    }
    xml += "</dict>\n</plist>\n";
    return xml;
}

// std::to_string gives six digits after the point: 0.75 becomes 0.750000, and a value below half a
// millionth is written as zero.
inline std::string real(double v) {
    return "<real>" + std::to_string(v) + "</real>";
}
inline std::string integer(long v) {
    return "<integer>" + std::to_string(v) + "</integer>";
}
// Hides the name of the standard string type for code that imports both namespaces, so the type is
// spelled std::string throughout.
inline std::string string(const std::string& v) {
    return "<string>" + v + "</string>";
}

// Bytes above 127 keep their bit pattern, and no terminating zero is added.
inline std::vector<std::uint8_t> bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// A typical designer file: a short star burst with a named texture.
inline Entries burstEntries() {
    // Paired fields differ, such as 160 and 240 for the source position, so a reader that swaps x
    // and y gives a visibly wrong result.
    return {
        {"configName", string("burst")},
        {"maxParticles", integer(200)},
        {"duration", real(0.1)},
        {"emitterType", integer(0)},
        {"particleLifespan", real(0.5)},
        {"particleLifespanVariance", real(0.1)},
        {"angle", real(90)},
        {"angleVariance", real(360)},
        {"speed", real(150)},
        {"speedVariance", real(30)},
        {"gravityx", real(0)},
        {"gravityy", real(-200)},
        {"radialAcceleration", real(10)},
        {"radialAccelVariance", real(0)},
        {"tangentialAcceleration", real(-5)},
        {"tangentialAccelVariance", real(0)},
        {"sourcePositionx", real(160)},
        {"sourcePositiony", real(240)},
        {"sourcePositionVariancex", real(4)},
        {"sourcePositionVariancey", real(6)},
        {"startParticleSize", real(32)},
        {"startParticleSizeVariance", real(8)},
        {"finishParticleSize", real(4)},
        {"finishParticleSizeVariance", real(0)},
        {"startColorRed", real(1)},
        {"startColorGreen", real(0.75)},
        {"startColorBlue", real(0.5)},
        {"startColorAlpha", real(1)},
        {"startColorVarianceRed", real(0)},
        {"startColorVarianceGreen", real(0)},
        {"startColorVarianceBlue", real(0.25)},
        {"startColorVarianceAlpha", real(0)},
        {"finishColorRed", real(1)},
        {"finishColorGreen", real(1)},
        {"finishColorBlue", real(1)},
        {"finishColorAlpha", real(0)},
        {"rotationStart", real(0)},
        {"rotationStartVariance", real(45)},
        {"rotationEnd", real(180)},
        {"rotationEndVariance", real(0)},
        {"maxRadius", real(100)},
        {"maxRadiusVariance", real(0)},
        {"minRadius", real(0)},
        {"rotatePerSecond", real(0)},
        {"rotatePerSecondVariance", real(0)},
        {"blendFuncSource", integer(770)},
        {"blendFuncDestination", integer(1)},
        {"textureFileName", string("star.png")},
    };
}

} // namespace particles_test
