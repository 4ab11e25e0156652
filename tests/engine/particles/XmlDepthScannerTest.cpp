#include "engine/particles/XmlDepthScanner.h"

#include <gtest/gtest.h>

using engine::XmlDepthScanner;

TEST(XmlDepthScanner, MeasuresNestingAsTheParserSeesIt) {
    const struct {
        const char* text;
        std::size_t depth;
    } cases[] = {
        {"", 0},
        {"just text", 0},
        {"<a/>", 1},
        {"<a><b/><b/></a>", 2},
        {"<a><b><c></c></b></a>", 3},
        {"<?xml version=\"1.0\"?><a><b/></a>", 2},
        // Closing-looking text inside skipped parts must not lower the count.
        {"<a><!-- </a></a> --><b><c/></b></a>", 3},
        {"<a><![CDATA[</a></a>]]><b><c/></b></a>", 3},
        {"<a x=\"/>\" y='>'><b><c/></b></a>", 3},
        {"<a><?pi </a> ?><b><c/></b></a>", 3},
        {"<a>text/> more<b><c/></b></a>", 3},
        {"<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"x>y.dtd\"><a><b/></a>", 2},
        // Unterminated constructs end the scan without wrapping around.
        {"<a><b", 2},
        {"<a><!-- never closed <b><c><d>", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XmlDepthScanner::maxDepth(c.text), c.depth) << c.text;
    }
}

TEST(XmlDepthScanner, RefusesDocumentTypesWithMarkupInside) {
    for (const char* text : {"<!DOCTYPE a [<!ELEMENT a ANY>]><a/>",
                             // The instruction hides a quote from a naive scan.
                             "<!DOCTYPE a \"x\" <?pi \"?> \"><a><b><c/></b></a>"}) {
        EXPECT_EQ(XmlDepthScanner::maxDepth(text), XmlDepthScanner::kUnmeasurable) << text;
    }
}
