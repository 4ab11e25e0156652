/*
 * Checks the settings store against real files in a temporary folder. The usual path is to open a
 * store, set values, save, then open a second store on the same path, so that what is read back
 * has gone through the file and not through memory. Other tests put damaged, foreign or
 * half-written files in place first and check the fallbacks, the warnings and what is left on
 * disk. Log and journal belong to the fixture and are shared by all stores a test opens, so their
 * counts add up across stores.
 */
#include "engine/settings/FileSettingsStore.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = SettingsFile::Value;
using namespace std::string_literals;

class FileSettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "salon-settings-XXXXXX").string();
        // mkdtemp replaces the six X in place, so it needs a writable buffer, and tmpl holds the
        // real folder name only after this call.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
        // The "salon" folder is not created here, so a store that saves has to make it.
        m_path = (m_dir / "salon" / "settings.json").string();
        m_log.addSink([this](const std::string& line) { m_lines.push_back(line); });
        m_journal.attach(&m_journalText);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Each call gives a store with nothing in memory, reading the same path and reporting to the
    // same log and journal.
    std::unique_ptr<FileSettingsStore> open() {
        return std::make_unique<FileSettingsStore>(m_path, &m_journal, &m_log);
    }
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before a store opens it. Earlier content is replaced, not added to.
    void writeRaw(const std::string& bytes) {
        fs::create_directories(fs::path(m_path).parent_path());
        std::ofstream(m_path, std::ios::binary) << bytes;
    }
    std::string readRaw() const {
        std::ifstream in(m_path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Counts only lines marked as warnings; plain notices, such as the one about removed temporary
    // files, are left out.
    std::size_t warnings() const {
        return std::count_if(m_lines.begin(), m_lines.end(),
                             [](const std::string& l) { return l.starts_with("warning: "); });
    }
    std::vector<nlohmann::json> journalEvents() const {
        std::vector<nlohmann::json> events;
        std::istringstream in(m_journalText.str());
        for (std::string line; std::getline(in, line);) {
            events.push_back(nlohmann::json::parse(line));
        }
        return events;
    }

    fs::path m_dir;
    std::string m_path;
    Log m_log;
    std::vector<std::string> m_lines;
    std::ostringstream m_journalText;
    // Declared after the stream it writes to, so it is destroyed first and never points to a dead
    // stream.
    Journal m_journal;
};

// Picks the setter from the type the variant holds at run time, so one table can drive all five
// types. The stored type follows from the setter, which is why nothing may be converted on the
// way.
void setValue(SettingsStore& s, const std::string& key, const Value& v) {
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, bool>) {
                s.setBool(key, x);
            } else if constexpr (std::is_same_v<T, int>) {
                s.setInt(key, x);
            } else if constexpr (std::is_same_v<T, float>) {
                s.setFloat(key, x);
            } else if constexpr (std::is_same_v<T, double>) {
                s.setDouble(key, x);
            } else {
                s.setString(key, x);
            }
        },
        v);
}

// Reads `key` with the getter of v's type, with a fallback that differs from v.
Value getValue(const SettingsStore& s, const std::string& key, const Value& v) {
    // std::visit needs one return type for all alternatives, and the getters return different
    // ones, hence the explicit Value.
    return std::visit(
        [&](const auto& x) -> Value {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, bool>) {
                return s.getBool(key, !x);
            } else if constexpr (std::is_same_v<T, int>) {
                // The fallback is 7, or 8 when the expected value is itself 7, so a lost entry can
                // never look like a match.
                return s.getInt(key, x == 7 ? 8 : 7);
            } else if constexpr (std::is_same_v<T, float>) {
                return s.getFloat(key, -123.f);
            } else if constexpr (std::is_same_v<T, double>) {
                return s.getDouble(key, -123.0);
            } else {
                return s.getString(key, "fallback");
            }
        },
        v);
}

// Bitwise for floating point, so -0.0 and NaN are checked too.
bool sameValue(const Value& a, const Value& b) {
    // Values of different types are never the same here, so an int 0 read back as a float 0 counts
    // as a failure.
    if (a.index() != b.index()) {
        return false;
    }
    if (const auto* f = std::get_if<float>(&a)) {
        const float g = std::get<float>(b);
        // Any NaN matches any other, since its bits need not survive being written as text.
        // Otherwise the bytes decide, which tells -0.0 from 0.0 where == would not.
        return std::isnan(*f) ? std::isnan(g) : std::memcmp(f, &g, sizeof g) == 0;
    }
    if (const auto* d = std::get_if<double>(&a)) {
        const double e = std::get<double>(b);
        return std::isnan(*d) ? std::isnan(e) : std::memcmp(d, &e, sizeof e) == 0;
    }
    return a == b;
}

TEST_F(FileSettingsStoreTest, EveryTypeSurvivesAFlushAndAReload) {
    // Covers the ends of each range, values JSON has no number for (infinity and NaN), text that
    // needs escaping, bytes that are not UTF-8, and an empty key. The s suffix on "bytes" keeps
    // the zero byte and what follows it; a plain literal would end there.
    const std::vector<std::pair<std::string, Value>> cases = {
        {"Ad_Gravity_Bottom", true},
        {"off", false},
        {"zero", 0},
        {"int max", std::numeric_limits<int>::max()},
        {"int min", std::numeric_limits<int>::min()},
        {"Scale_Ratio", 0.91f},
        {"float tiny", std::numeric_limits<float>::denorm_min()},
        {"float max", std::numeric_limits<float>::max()},
        {"float minus zero", -0.f},
        {"float inf", std::numeric_limits<float>::infinity()},
        {"float nan", std::numeric_limits<float>::quiet_NaN()},
        {"double", 0.1},
        {"double max", std::numeric_limits<double>::max()},
        {"double -inf", -std::numeric_limits<double>::infinity()},
        {"empty", std::string()},
        {"text", std::string("quote \" backslash \\ newline \n tab \t \xc3\xa9")},
        {"bytes", "\xff\xfe\x00 not utf-8"s},
        {"", std::string("empty key")},
    };
    {
        // Lives only in this block, so the first store is gone before the file is read again.
        auto store = open();
        for (const auto& [key, value] : cases) {
            setValue(*store, key, value);
        }
        EXPECT_TRUE(store->save());
    }
    auto reloaded = open();
    for (const auto& [key, value] : cases) {
        EXPECT_TRUE(sameValue(getValue(*reloaded, key, value), value)) << "key " << key;
    }
    EXPECT_EQ(warnings(), 0u);
}

TEST_F(FileSettingsStoreTest, ReadingWithAnotherTypeOrAMissingKeyGivesTheFallback) {
    auto store = open();
    store->setFloat("Scale_Ratio", 1.f);
    // The stored value is a float, so the other getters give back their fallback; nothing is
    // converted, not even float to double.
    EXPECT_EQ(store->getBool("Scale_Ratio", true), true);
    EXPECT_EQ(store->getDouble("Scale_Ratio", 2.0), 2.0);
    EXPECT_EQ(store->getInt("missing", 5), 5);
    // A later set of another type replaces the value and its type.
    store->setBool("Scale_Ratio", false);
    EXPECT_EQ(store->getFloat("Scale_Ratio", 3.f), 3.f);
    EXPECT_EQ(store->getBool("Scale_Ratio", true), false);
}

TEST_F(FileSettingsStoreTest, JournalsEverySetAndFlush) {
    auto store = open();
    store->setFloat("Scale_Ratio", 0.91f);
    store->setBool("Ad_Gravity_Bottom", true);
    store->setString("name", "x");
    store->flush();
    const auto events = journalEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["ev"], "store");
    EXPECT_EQ(events[0]["key"], "Scale_Ratio");
    EXPECT_EQ(events[0]["type"], "float");
    // The shortest decimal of the float, not its double expansion.
    EXPECT_EQ(events[0]["value"].dump(), "0.91");
    EXPECT_EQ(events[1]["type"], "bool");
    EXPECT_EQ(events[1]["value"], true);
    EXPECT_EQ(events[2]["value"], "x");
    EXPECT_EQ(events[3]["ev"], "flush");
    // "ok" is left out when a flush succeeds; it appears, as false, only when one fails.
    EXPECT_FALSE(events[3].contains("ok"));
}

TEST_F(FileSettingsStoreTest, AMissingFileIsEmptyWithoutWarningAndFlushCreatesIt) {
    auto store = open();
    EXPECT_EQ(store->getFloat("Scale_Ratio", 1.5f), 1.5f);
    // Reading alone must not create the file; only the save below does, together with its folder.
    EXPECT_FALSE(fs::exists(m_path));
    store->setInt("n", 3);
    EXPECT_TRUE(store->save());
    EXPECT_TRUE(fs::is_regular_file(m_path));
    EXPECT_EQ(warnings(), 0u);
}

// A crash during a flush leaves at most a temporary file beside the real one; the real one
// still holds the previous flush, the leftover is never read as settings, and leftovers
// are removed the next time the store is used.
TEST_F(FileSettingsStoreTest, AnInterruptedFlushLeavesThePreviousFileAndItsLeftoversGo) {
    {
        auto store = open();
        store->setFloat("Scale_Ratio", 0.5f);
        ASSERT_TRUE(store->save());
    }
    const fs::path dir = fs::path(m_path).parent_path();
    // Half a newer file, as left when the process died before the rename.
    const std::string newer = SettingsFile::serialize({{"Scale_Ratio", 0.25f}});
    // Matches the store's naming for temporary files: a dot, the file name, another dot and six
    // letters or digits.
    std::ofstream(dir / ".settings.json.a1b2c3") << newer.substr(0, newer.size() / 2);
    // A complete newer file whose rename never happened.
    std::ofstream(dir / ".settings.json.D4E5f6") << newer;

    // Only the store's own regular temporary files go: never what a link points to, a
    // folder, another name, or a save still in progress (its file is locked).
    const fs::path outside = m_dir / "outside.json";
    std::ofstream(outside) << "keep";
    // The next three names fit the pattern exactly, so only their kind can save them: a link to a
    // real file, a link to nothing and a folder.
    fs::create_symlink(outside, dir / ".settings.json.l1nk00");
    fs::create_symlink(dir / "nowhere", dir / ".settings.json.dang00");
    fs::create_directory(dir / ".settings.json.f0lder");
    // Each name misses the pattern in one way: a suffix of three, a suffix of seven, no leading
    // dot, another file name, and a hyphen among the six characters.
    const std::vector<std::string> others = {".settings.json.abc", ".settings.json.a1b2c3d",
                                             "settings.json.a1b2c3", ".other.json.a1b2c3",
                                             ".settings.json.a1-b2c"};
    for (const std::string& name : others) {
        std::ofstream(dir / name) << "not ours";
    }
    const fs::path busy = dir / ".settings.json.busy00";
    std::ofstream(busy) << "being written";
    // A flock lock belongs to this one open of the file, so the store meets it as a conflict even
    // though it runs in the same process.
    const int busyFd = ::open(busy.c_str(), O_RDONLY);
    ASSERT_GE(busyFd, 0);
    ASSERT_EQ(::flock(busyFd, LOCK_EX), 0);

    auto store = open();
    // The leftovers say 0.25 and the real file 0.5, so the value shows which one was read.
    EXPECT_EQ(store->getFloat("Scale_Ratio"), 0.5f);
    EXPECT_EQ(warnings(), 0u);
    EXPECT_FALSE(fs::exists(dir / ".settings.json.a1b2c3"));
    EXPECT_FALSE(fs::exists(dir / ".settings.json.D4E5f6"));
    // The exact number matters: the two leftovers went, and the locked file was not counted.
    EXPECT_EQ(std::count(m_lines.begin(), m_lines.end(),
                         "settings: removed 2 temporary file(s) left by an interrupted save"),
              1);
    // is_symlink looks at the link itself, so it also works for the one that leads nowhere, where
    // exists would say no.
    EXPECT_TRUE(fs::is_symlink(dir / ".settings.json.l1nk00"));
    EXPECT_TRUE(fs::is_symlink(dir / ".settings.json.dang00"));
    EXPECT_TRUE(fs::is_directory(dir / ".settings.json.f0lder"));
    EXPECT_TRUE(fs::exists(outside));
    for (const std::string& name : others) {
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    }
    EXPECT_TRUE(fs::exists(busy));
    ::close(busyFd);

    // By now the lock on the busy file has been released by closing it, so the next store to open
    // is free to clear it away.
    store->setFloat("Scale_Ratio", 0.75f);
    ASSERT_TRUE(store->save());
    EXPECT_EQ(open()->getFloat("Scale_Ratio"), 0.75f);
    // A successful flush leaves no temporary file of its own behind; the unlocked busy
    // file went when the store above was opened again.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) {
        ++files;
    }
    // That makes 1 + 2 + 1 = 4 entries and five foreign names, 9 in all.
    EXPECT_EQ(files, 4u + others.size()); // settings.json, two links, the folder, others
}

TEST_F(FileSettingsStoreTest, ADamagedFileGivesDefaultsForWhatCannotBeReadAndOneWarning) {
    // The sound document the other cases are built from: some cut it or pad it, others add bad
    // entries around the same Scale_Ratio.
    const std::string good = R"({"salon-settings": 1, "values": {"Scale_Ratio": {"float": 0.5}}})";
    struct Case {
        const char* name;
        std::string bytes;
        bool keepsGoodValue; // Scale_Ratio = 0.5 still readable
    };
    // The last field separates two kinds of damage. If the text still parses as JSON, only the bad
    // entries are lost and Scale_Ratio survives, even with an unknown field or another version
    // number. If it does not parse, has no values, nests too deeply or is too large, nothing is
    // kept. The huge case is valid JSON followed by 3 MB of spaces, so size alone rules it out.
    const std::vector<Case> cases = {
        {"garbage", "\x89PNG\r\n\x1a\n\0\0\xff"s, false},
        {"empty", "", false},
        {"truncated", good.substr(0, good.size() / 2), false},
        {"not an object", "[1, 2, 3]", false},
        {"no values", R"({"salon-settings": 1})", false},
        {"values of wrong types",
         R"({"salon-settings": 1, "values": {"Scale_Ratio": {"float": 0.5},
             "a": {"int": "seven"}, "b": {"bool": 1}, "c": {"int": 3.5},
             "d": {"int": 99999999999}, "e": {"float": 1e300}, "f": [true],
             "g": {"colour": "red"}, "h": {"int": 1, "bool": true}}})",
         true},
        {"another version", R"({"salon-settings": 2, "values": {"Scale_Ratio": {"float": 0.5}}})",
         true},
        {"unknown field",
         R"({"salon-settings": 1, "extra": {}, "values": {"Scale_Ratio": {"float": 0.5}}})", true},
        {"nested deeply", std::string(100000, '[') + std::string(100000, ']'), false},
        {"huge", good + std::string(3u << 20, ' '), false},
        // A number beyond the range of a double costs only its own entry.
        {"numbers beyond a double",
         R"({"salon-settings": 1, "values": {"Scale_Ratio": {"float": 0.5},
             "a": {"double": 1e999}, "b": {"float":-1E+999}, "c": {"int": 1)" +
             std::string(400, '0') + R"(}, "d": [1e999, 2e999], "e": {"double":1e999 }}})",
         true},
        // Anything that is not a JSON number, or not in a value's place, stays unreadable.
        {"an overflowing key", R"({"salon-settings": 1, "values": {"Scale_Ratio": {"float": 0.5},
             1e999: {"int": 1}}})",
         false},
        {"overflowing numbers out of form",
         R"({"salon-settings": 1, "values": {"Scale_Ratio": {"float": 0.5}, "a": {"int": 01e999}}})",
         false},
        {"a sign",
         R"({"salon-settings": 1, "values": {"Scale_Ratio": {"float": 0.5}, "a": +1e999}})", false},
        {"no digits after the point",
         R"({"salon-settings": 1, "values": {"Scale_Ratio": {"float": 0.5}, "a": 1.e999}})", false},
        {"a quote run into a number",
         R"({"salon-settings": 1, "values": {"Scale_Ratio": {"float": 0.5}, "a": [1e999"], "b": "1e999"}})",
         false},
        {"run into text",
         R"({"salon-settings": 1, "values": {"Scale_Ratio": {"float": 0.5}, "a": 1e999x}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is shared by all stores of the test, so it is emptied to count warnings for this
        // case alone.
        m_lines.clear();
        writeRaw(c.bytes);
        auto store = open();
        // The fallback 1 differs from the stored 0.5, so the result shows whether the entry was
        // read or given up.
        EXPECT_EQ(store->getFloat("Scale_Ratio", 1.f), c.keepsGoodValue ? 0.5f : 1.f);
        // No bad entry may come through as some guessed value. That includes "h", which names two
        // types at once and so has neither.
        for (const char* key : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
            EXPECT_EQ(store->getInt(key, -1), -1) << key;
            EXPECT_EQ(store->getBool(key, false), false) << key;
        }
        // One warning in total, however many entries are bad and however often the store is read.
        EXPECT_EQ(warnings(), 1u);
        // The damaged file is kept aside first, and the warning says where.
        const std::string bad = m_path + ".bad";
        ASSERT_EQ(m_lines.size(), 1u);
        EXPECT_NE(m_lines[0].find("kept as " + bad), std::string::npos) << m_lines[0];
        // The next flush replaces the damaged file with a sound one.
        store->setBool("Ad_Gravity_Bottom", true);
        // The save writes what is in memory, so a good value rescued from the damaged file is
        // carried over into the new one.
        ASSERT_TRUE(store->save());
        auto reloaded = open();
        EXPECT_TRUE(reloaded->getBool("Ad_Gravity_Bottom"));
        EXPECT_EQ(reloaded->getFloat("Scale_Ratio", 1.f), c.keepsGoodValue ? 0.5f : 1.f);
        // Still the one warning from before: the rewritten file loads without adding another.
        EXPECT_EQ(warnings(), 1u);
        std::ifstream in(bad, std::ios::binary);
        // The copy must be byte for byte what was damaged, zero bytes included. EXPECT_TRUE prints
        // no operands on a mismatch, which would be over 3 MB for the huge case.
        EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == c.bytes);
        // Removed so that the next case cannot pass with the copy left by this one.
        fs::remove(bad);
    }
    // A sound file keeps nothing aside.
    open()->getBool("Ad_Gravity_Bottom");
    // The loop has removed the last copy, so one found here could only come from opening the sound
    // file.
    EXPECT_FALSE(fs::exists(m_path + ".bad"));
}

// Of the unreadable file, the copy kept aside is always the latest.
TEST_F(FileSettingsStoreTest, AnOlderCopyKeptAsideIsReplaced) {
    const std::string bad = m_path + ".bad";
    writeRaw("first damage");
    // This short-lived store reads the damaged file, which puts the first copy aside, and is gone
    // at the end of the statement.
    open()->getInt("n");
    writeRaw("second damage");
    auto store = open();
    // Nothing is read from this store before it sets and saves, yet the damaged bytes must be put
    // aside before the save replaces them.
    store->setInt("n", 2);
    ASSERT_TRUE(store->save());
    std::ifstream in(bad, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "second damage");
    EXPECT_EQ(open()->getInt("n"), 2);
}

TEST_F(FileSettingsStoreTest, SomethingOtherThanAFileAtThePathGivesDefaultsAndOneWarning) {
    fs::create_directories(m_path); // a folder where the file should be
    auto store = open();
    EXPECT_EQ(store->getBool("Ad_Gravity_Bottom", true), true);
    // Unlike a missing file, which is silent, a folder at this path is reported.
    EXPECT_EQ(warnings(), 1u);
}

TEST_F(FileSettingsStoreTest, AFailedFlushIsReportedAndJournaledAsFailed) {
    // The store's folder cannot be created: a plain file stands where it should be.
    fs::create_directories(m_dir);
    // A plain file in the folder's place stops its creation whatever rights the test runs with; a
    // permission bit would not hold back root.
    std::ofstream(m_dir / "salon") << "in the way";
    auto store = open();
    store->setInt("n", 1);
    EXPECT_FALSE(store->save());
    // One warning for opening, setting and saving together, so the failure is not reported twice.
    EXPECT_EQ(warnings(), 1u);
    const auto events = journalEvents();
    ASSERT_FALSE(events.empty());
    // The flush comes last, after the event for the value set, and is journaled even though
    // nothing reached the disk.
    EXPECT_EQ(events.back()["ev"], "flush");
    EXPECT_EQ(events.back()["ok"], false);
    // What was set is still there for a later, successful flush.
    EXPECT_EQ(store->getInt("n"), 1);
}

} // namespace
} // namespace engine
