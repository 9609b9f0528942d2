/*
 * Converts a reflected struct to JSON text and back, and fixes what each kind of bad input does to
 * the record. toJson writes the fields in the order reflect lists them; fromJson fills an existing
 * record, so values set beforehand remain for members the text lacks. By default a read is all or
 * nothing. With skipWrongTypes it keeps what it can and lists the rest in skipped.
 */
#include "engine/json/JsonRecord.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Progress {
    static constexpr const char* kTypeName = "Progress";
    static void reflect(TypeBuilder<Progress>& t) {
        t.field("Level", &Progress::Level)
            .field("Unlocked", &Progress::Unlocked)
            .field("Name", &Progress::Name)
            .field("Speed", &Progress::Speed);
    }
    int Level = 0;
    // Two elements by default, which lets the tests see that a failed list read left the size at
    // 2.
    std::vector<Flag> Unlocked{true, false};
    std::optional<std::string> Name;
    float Speed = 1.5f;
};

TEST(JsonRecord, WritesCompactMembersInFieldOrder) {
    Progress p;
    EXPECT_EQ(toJson(p), R"({"Level":0,"Unlocked":[true,false],"Name":null,"Speed":1.5})");
    p.Name = "Zoë \"Z\" \\";
    Progress back;
    ASSERT_TRUE(fromJson(toJson(p), back).ok());
    EXPECT_EQ(back.Name, p.Name);
}

TEST(JsonRecord, ReadsExtraMissingAndReorderedMembers) {
    Progress p;
    p.Speed = 9;
    auto r = fromJson(R"({"Speed":2,"Extra":{"a":[1]},"Unlocked":[false,true,true],"Level":7})", p);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(p.Level, 7);
    // The list read replaces the default two elements instead of adding to them.
    EXPECT_EQ(p.Unlocked.size(), 3u);
    EXPECT_TRUE(p.Unlocked[2]);
    EXPECT_EQ(p.Speed, 2);
    Progress q;
    q.Level = 4;
    ASSERT_TRUE(fromJson(R"({"Name":"Ann"})", q).ok());
    EXPECT_EQ(q.Level, 4) << "a missing member keeps its value";
    EXPECT_EQ(q.Name, "Ann");
}

TEST(JsonRecord, TellsNoRecordFromErrorsAndLeavesTheRecordOnError) {
    struct Case {
        const char* text;
        JsonReadResult::Status status;
    };
    // In the last row Level 3 is valid and comes before the bad list element, yet Level must stay
    // 1: a failed read leaves even the good members unwritten. 99999999999 is valid JSON but too
    // large for a 32-bit int.
    for (Case c :
         {Case{"", JsonReadResult::Status::NoRecord}, Case{"  ", JsonReadResult::Status::NoRecord},
          Case{"null", JsonReadResult::Status::NoRecord},
          Case{"{not json", JsonReadResult::Status::Error},
          Case{"[1,2]", JsonReadResult::Status::Error},
          Case{R"({"Level":"seven"})", JsonReadResult::Status::Error},
          Case{R"({"Level":2.5})", JsonReadResult::Status::Error},
          Case{R"({"Level":99999999999})", JsonReadResult::Status::Error},
          Case{R"({"Level":3,"Unlocked":[true,1]})", JsonReadResult::Status::Error}}) {
        Progress p;
        p.Level = 1;
        auto r = fromJson(c.text, p);
        EXPECT_EQ(r.status, c.status) << c.text;
        EXPECT_EQ(p.Level, 1) << c.text;
        EXPECT_EQ(p.Unlocked.size(), 2u) << c.text;
        if (c.status == JsonReadResult::Status::Error) {
            EXPECT_FALSE(r.error.empty()) << c.text;
        }
    }
}

TEST(JsonRecord, LenientReadMatchesAnyCaseAndSkipsOnlyTheWrongMembers) {
    const JsonReadOptions lenient{.anyCase = true, .skipWrongTypes = true};
    Progress p;
    p.Level = 4;
    auto r =
        fromJson(R"({"level":"seven","NAME":"Ann","speed":2,"Unlocked":[false,3]})", p, lenient);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(p.Level, 4) << "a member of the wrong type keeps the field's value";
    EXPECT_EQ(p.Name, "Ann");
    EXPECT_EQ(p.Speed, 2);
    EXPECT_EQ(p.Unlocked, (std::vector<Flag>{true, false}))
        << "a list failing half-way is put back";

    Progress strict;
    // "level" counts as an extra member here, so the read succeeds without touching Level.
    EXPECT_TRUE(fromJson(R"({"level":7})", strict).ok());
    EXPECT_EQ(strict.Level, 0) << "without the option, names match exactly";
    EXPECT_FALSE(fromJson("[1]", strict, lenient).ok())
        << "a document that is no object still fails";
}

TEST(JsonRecord, SalvagingReadsEveryGoodMemberAndNamesTheOthers) {
    Progress p;
    p.Level = 1;
    JsonReadOptions salvage;
    salvage.skipWrongTypes = true;
    auto r =
        fromJson(R"({"Level":"seven","Speed":2,"Unlocked":[true,1],"Name":"Ann"})", p, salvage);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(p.Level, 1) << "a wrong type keeps the value";
    EXPECT_EQ(p.Speed, 2);
    EXPECT_EQ(p.Unlocked.size(), 2u) << "a list with a bad element is left whole";
    // Messages give the field and, for a list, the zero-based index: the 1 in [true,1] is
    // Unlocked[1].
    ASSERT_EQ(r.skipped.size(), 2u);
    EXPECT_NE(r.skipped[0].find("'Level'"), std::string::npos);
    EXPECT_NE(r.skipped[1].find("Unlocked[1]"), std::string::npos);

    auto big = fromJson(R"({"Level":99999999999})", p, salvage);
    // A number past the range is both stored, cut to the int limit, and reported in skipped;
    // without the option the same text is an error.
    EXPECT_EQ(p.Level, std::numeric_limits<int>::max()) << "past the range: the nearest int";
    EXPECT_EQ(big.skipped.size(), 1u);
}

TEST(JsonRecord, NamesTheFieldsTheTextLacks) {
    Progress p;
    // Lacking fields do not make the read fail; they are only listed in missing.
    auto r = fromJson(R"({"Level":3})", p);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(std::count(r.missing.begin(), r.missing.end(), "Level"), 0);
    EXPECT_EQ(std::count(r.missing.begin(), r.missing.end(), "Unlocked"), 1);
}

TEST(JsonRecord, AStringThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    Progress p;
    // The byte 0xFF cannot occur in UTF-8; it is written as EF BF BD, the encoding of U+FFFD, and
    // the letters before it are kept.
    p.Name = "Jo\xff";
    std::string written = toJson(p);
    EXPECT_NE(written.find("Jo\xEF\xBF\xBD"), std::string::npos) << written;
}

} // namespace
