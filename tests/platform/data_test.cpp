/*
 * Tests the text and data formats: UTF-8 conversion, Json, DataFiles and XmlRecord. Most tests
 * feed edge cases and check either that the value survives a round trip or that the refusal names
 * the file and the path. DataFiles keeps its folder as shared state, so the test that sets it also
 * resets it.
 */
#include <gmock/gmock.h>

#include "platform/base/format.h"
#include "platform/base/utf8.h"
#include "platform/data/data_files.h"
#include "platform/data/xml_record.h"
#include "tests/platform/fails_with.h"
#include "tests/support/scratch_folder.h"

namespace zephrane {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Key;

TEST(Utf8, CarriesCharactersOfEveryLength) {
  // Holds the first and last characters of the encoded lengths: U+007F is the last of one byte,
  // U+0080 the first of two, U+0800 the first of three and U+10000 the first of four.
  const std::string text = "a\u007F\u0080Я\u07FF\u0800空\uFFFF\U00010000\U0010FFFF";
  const std::u32string characters = U"a\u007F\u0080Я\u07FF\u0800空\uFFFF\U00010000\U0010FFFF";
  EXPECT_EQ(Utf8::Decode(text), characters);
  EXPECT_EQ(Utf8::Encode(characters), text);
}

TEST(Utf8, ReplacesWhatIsMalformedAndKeepsWhatFollows) {
  // A stray tail, a cut character, an overlong form, a surrogate, beyond Unicode, no lead byte at all.
  for (const std::string bad :
       {"\x80", "\xE7\xA9", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x90\x80\x80"}) {
    // Every bad byte becomes one replacement, so the two bytes of the cut character give two. The
    // z in between shows that decoding resumes at once, and the second copy tests the end of the
    // text.
    const std::u32string replaced(bad.size(), Utf8::kReplacement);
    EXPECT_EQ(Utf8::Decode(bad + "z" + bad), replaced + U"z" + replaced);
  }
  // Encoding has its own bad input: a lone surrogate and a number beyond U+10FFFF.
  EXPECT_EQ(Utf8::Encode(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
}

TEST(Json, ReadsValuesInOrderAndOutlivesItsDocument) {
  // The parsed document is a temporary that dies on this line, so planes must keep its data alive
  // by itself. Members keep the order of the text, z before a, and are not sorted.
  const Json planes = (*Json::Parse(R"({"planes": {"z": [1, -2], "a": [0.5, 3], "m": ["空"]}})"))["planes"];
  EXPECT_THAT(planes.Members(), ElementsAre(Key("z"), Key("a"), Key("m")));
  EXPECT_THAT(planes["z"].Ints(), ElementsAre(1, -2));
  EXPECT_THAT(planes["a"].Floats(), ElementsAre(0.5f, 3));
  EXPECT_EQ(planes["m"][0].String(), "空");
  EXPECT_FALSE(planes["m"].Has("空"));
}

TEST(Json, AMismatchNamesTheFileAndThePath) {
  const Json json = *Json::Parse(R"({"levels": [{"goal": 1.5, "far": 1e300}]})", "levels.json");
  const Json level = json["levels"][0];
  // The path grows with each step from the root, so even a value taken out earlier, like level,
  // reports where it came from. 1e300 fits a double but not a float.
  EXPECT_THAT([&] { level["goal"].Int(); }, FailsWith("levels.json: levels[0].goal: expected a whole"));
  EXPECT_THAT([&] { level["goal"].String(); }, FailsWith("levels[0].goal: expected a text"));
  EXPECT_THAT([&] { level["far"].Float(); }, FailsWith("levels[0].far: the number is too large"));
  EXPECT_THAT([&] { level["prize"]; }, FailsWith("levels[0]: \"prize\" is missing"));
  EXPECT_THAT([&] { level.Items(); }, FailsWith("levels[0]: expected an array"));
  EXPECT_THAT([&] { json["levels"][1]; }, FailsWith("levels: item 1 is missing"));
}

TEST(Json, RefusesHostileText) {
  std::string manyKeys = "{";
  // Well-formed JSON in the end, with 5001 different keys; it is refused for their number.
  for (int key = 0; key < 5000; ++key) manyKeys += Format("\"{}\":0,", key);
  for (const std::string& text :
       {""s, "nomatches"s, "[1,"s, "[1] 2"s, "[1]\0x"s, "[1e999]"s, "[\"\xFF\"]"s,
        std::string(200'000, '[') + std::string(200'000, ']'), manyKeys + "\"\":0}"}) {
    EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);
  }
}

TEST(Json, OnlyWholeNumbersInRangeAreInts) {
  // The ends of the 32-bit range still count, and 7.0 does because its value is whole. Among the
  // refused, 18446744073709551615 would turn into -1 if it were merely cast.
  EXPECT_THAT(Json::Parse("[2147483647, -2147483648, 7.0]")->Ints(), ElementsAre(INT32_MAX, INT32_MIN, 7));
  for (const char* text :
       {"2147483648", "-2147483649", "18446744073709551615", "1e30", "0.5", "\"1\"", "true"}) {
    EXPECT_FALSE(Json::Parse(text)->IsInt()) << text;
  }
}

TEST(Json, BuildingChangesNoOtherValue) {
  Json record = Json::Object().Set("name", "a\"\xFF").Set("scores", Json::Array().Append(1));
  const Json copy = record;
  Json scores = record["scores"];
  // Appending a value to itself must take it as it was, giving [1,[1]] and no cycle. Neither the
  // record it came from nor the earlier copy may change.
  scores.Append(scores);
  record.Set("won", true);
  EXPECT_EQ(scores.Dump(), "[1,[1]]");
  EXPECT_EQ(copy.Dump(), "{\"name\":\"a\\\"\uFFFD\",\"scores\":[1]}");
  EXPECT_TRUE(Json::Parse(record.Dump(true)).value()["won"].Bool());
}

TEST(DataFiles, AMissingOrMalformedFileIsNamed) {
  const ScratchFolder folder;
  folder.Write("cut.json", "{\"a\":");
  folder.Write("whole.json", "{\"a\": 1}");
  DataFiles::UseFolder(folder.path);
  EXPECT_THAT([] { DataFiles::Load("gone.json"); }, FailsWith("gone.json: the file is missing"));
  EXPECT_THAT([] { DataFiles::Load("cut.json"); }, FailsWith("cut.json: the file is not valid"));
  EXPECT_THAT([] { DataFiles::Load("whole.json")["a"].Bool(); }, FailsWith("whole.json: a: "));
  // Without this, later tests would look for their data in the scratch folder.
  DataFiles::UseFolder({});
}

TEST(XmlRecord, AnyTextSurvives) {
  XmlRecord record{.root = "Save"};
  // Plain XML would lose many of these: parsers turn \r\n into \n, and control characters are not
  // allowed at all. "4142" looks like the hex digits of "AB" but must come back as it is.
  for (const std::string& text : {""s, " "s, " \t\n "s, " a "s, "a\r\nb\r"s, "<a b=\"c\">&amp;]]>"s, "空 Я"s,
                                  "\x01\x1F"s, "a\0b"s, "\xFF\xC0"s, "\uFFFF"s, "4142"s}) {
    record.fields.emplace_back(Format("field{}", record.fields.size()), text);
  }
  EXPECT_EQ(XmlRecord::Read(record.Write(), "Save"), record);
}

TEST(XmlRecord, IsPlainXmlForPlainText) {
  EXPECT_THAT((XmlRecord{"Save", {{"name", "空 & Я"}}}.Write()),
              testing::HasSubstr("<name>空 &amp; Я</name>"));

  // The declared utf-16 is untrue of these bytes and must be ignored. Attributes and spaces
  // between elements do not count, and an empty element is a field with an empty text.
  const auto record = XmlRecord::Read(
      R"(<?xml version="1.0" encoding="utf-16"?> <Save xmlns:x="y"> <wins>3</wins> <id /> </Save>)", "Save");
  EXPECT_EQ(record, (XmlRecord{"Save", {{"wins", "3"}, {"id", ""}}}));
  EXPECT_THAT(record.value().Find("wins"), testing::Pointee("3"s));
  EXPECT_EQ(record.value().Find("losses"), nullptr);
}

TEST(XmlRecord, DropsOnlyAFieldWhoseDigitsAreDamaged) {
  // "4z" has a letter that is no hex digit and "414" half a byte too few; the sound field between
  // them stays.
  EXPECT_EQ(XmlRecord::Read("<Save><a hex='true'>4z</a><b>1</b><c hex='true'>414</c></Save>", "Save"),
            (XmlRecord{"Save", {{"b", "1"}}}));
}

TEST(XmlRecord, RefusesWhatIsNotItsRecord) {
  for (const char* xml : {"", "words", "<Save><wins>3</wi", "<Other/>"}) {
    EXPECT_FALSE(XmlRecord::Read(xml, "Save")) << xml;
  }
}

}  // namespace
}  // namespace zephrane
