/*
 * Checks the two number sources of Random: lrand48 against the C library's own sequence, uniform32
 * for repeatability and even spread.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

TEST(Random, Lrand48MatchesTheCLibrarySequence) {
    for (long seed : {0L, 1L, 42L, -7L, 0x7fffffffL, 123456789L}) {
        SCOPED_TRACE(seed);
        engine::Random r;
        r.srand48(seed);
        ::srand48(seed);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_EQ(r.lrand48(), ::lrand48());
        }
    }
}

TEST(Random, SeedingRepeatsBothSources) {
    engine::Random a, b;
    a.seed(99);
    b.seed(99);
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t x = a.uniform32();
        EXPECT_EQ(x, b.uniform32());
        seen.insert(x);
        EXPECT_EQ(a.lrand48(), b.lrand48());
    }
    // Allows up to four repeats among the 100 draws; a stuck source would leave a single value.
    EXPECT_GT(seen.size(), 95u);
    engine::Random c;
    c.seed(100);
    EXPECT_NE(c.uniform32(), [] {
        engine::Random d;
        d.seed(99);
        return d.uniform32();
    }());
}

TEST(Random, Uniform32CoversTheResidueClassesTheGameUses) {
    // The chance lines take r % m for small m; every residue must come up about evenly.
    engine::Random r;
    r.seed(7);
    int counts[5] = {};
    for (int i = 0; i < 50000; ++i) {
        ++counts[r.uniform32() % 5];
    }
    for (int c : counts) {
        // 50000 draws over 5 classes average 10000 each with a standard deviation of about 89, so
        // 500 is far outside chance.
        EXPECT_NEAR(c, 10000, 500);
    }
}

} // namespace
