#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Measures how deeply the elements of an XML text nest, before any tree is built: the XML
// parser frees its trees recursively, so an untrusted file must be turned away while it is
// still text. Comments, CDATA, processing instructions and quoted attribute values are
// skipped the way the parser skips them. A document type with markup inside it (an
// internal subset, comments, instructions) is not something a property list has and counts
// as unmeasurable. The text is taken as UTF-8; the parser must be told the same.
class XmlDepthScanner {
public:
    static constexpr std::size_t kUnmeasurable = static_cast<std::size_t>(-1);

    // The deepest element nesting seen (0 for no elements), or kUnmeasurable.
    static std::size_t maxDepth(std::string_view text);
};

} // namespace engine
