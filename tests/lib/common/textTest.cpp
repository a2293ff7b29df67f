/*
 * Pins down how text is measured, cut, split, checked, masked and turned into countdowns. Much of
 * it rests on one reading of UTF-8, in which the first byte announces a character's length and
 * stray bytes belong to no character. The tests are independent of each other and call the
 * functions on literals, so the expected strings are the specification.
 */
#include <gmock/gmock.h>

#include "lib/common/characters.hpp"
#include "lib/common/personalData.hpp"
#include "lib/common/strings.hpp"
#include "lib/common/timeTexts.hpp"

using namespace common;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Characters, EachRuleMeasuresInItsOwnWay) {
    EXPECT_EQ(ulen("皇帝abé"), 5);
    // Widths here fit the byte length less one, with ASCII at 1: two ideographs give 4 and "ab"
    // gives 2, so 6.
    EXPECT_EQ(wlen("皇帝ab"), 6);
    EXPECT_EQ(wlen("é"), 1);
    EXPECT_EQ(wlen("😀"), 3);
    EXPECT_THAT(ustring("\x80z\xC0\x80皇"), ElementsAre("z", "皇"));
    // The first byte alone tells a length, even one that starts no character: C0 two bytes, F5 four.
    EXPECT_EQ(subStringGetTotalIndex("\x80z\xC0\x80\xF5\x80\x80\x80皇"), 5);
    // The announced length is returned even though the text holds just one byte. A position past
    // the end gives 0.
    EXPECT_EQ(subStringGetByteCount("\xF7", 1), 4);
    EXPECT_EQ(subStringGetByteCount("\xC1\x80", 1), 2);
    EXPECT_EQ(subStringGetByteCount("\xBF", 1), 1);
    EXPECT_EQ(subStringGetByteCount("z", 2), 0);
    EXPECT_TRUE(isChineseStr("").isAllChinese);
    EXPECT_FALSE(isChineseStr("皇，帝").isAllChinese);
    EXPECT_THAT(isChineseStr("皇，帝").ideographs, ElementsAre("皇", "帝"));
}

TEST(Characters, CuttingNeitherLosesNorPadsText) {
    EXPECT_THAT(cut("", 2), IsEmpty());
    EXPECT_THAT(cut("123", 1), ElementsAre("1", "2", "3"));
    // A piece closes once its width reaches the limit, so it may overshoot: 皇 is 2, below 3, and 帝
    // brings it to 4.
    EXPECT_THAT(cut("皇帝abc", 3), ElementsAre("皇帝", "abc"));
    EXPECT_THAT(cut("线a", 30), ElementsAre("线a"));
    EXPECT_THAT(cut("😀éé", 4), ElementsAre("😀é", "é"));
    // The third argument caps the regular pieces at two, and the rest follows as one last piece.
    // When nothing is left, as in the next call, that piece is a single space.
    EXPECT_THAT(cut("abcdefg", 2, 2), ElementsAre("ab", "cd", "efg"));
    EXPECT_THAT(cut("abcd", 2, 2), ElementsAre("ab", "cd", " "));
    EXPECT_THAT(spliteStrByNum("皇帝abc", 2), ElementsAre("皇帝", "ab", "c"));
}

// A first byte takes no more continuation bytes than it announces, so every cut by characters holds in bytes, whatever
// bytes follow: a text from outside is made UTF-8 where it enters, but one that the client puts together itself may
// still hold such bytes.
TEST(Characters, EveryCutHoldsInBytesWhateverBytesFollow) {
    const std::string continued(2'000'000, '\x80');
    const struct {
        std::string text;
        std::vector<std::string> characters;
        std::string clipped;
    } cases[] = {
        {"a\xC3" + continued, {"a", "\xC3\x80"}, "a\xC3\x80"},
        {continued, {}, ""},
        {"\xF0\x9F\x98\x80" + continued + "皇", {"😀", "皇"}, "😀皇"},
        {"皇\x80\x80帝abc", {"皇", "帝", "a", "b", "c"}, "皇帝…"},
        {"\xE7\x9A" + continued, {"皀"}, "皀"},
        {"\xC0" + continued + "ab\xFF", {"a", "b"}, "ab"},
    };
    constexpr int most = 2;
    for (const auto& [text, characters, kept] : cases) {
        // Shows the first eight bytes on failure, as some texts hold two million.
        SCOPED_TRACE(text.substr(0, 8));
        EXPECT_EQ(ustring(text), characters);
        EXPECT_EQ(clipped(text, most), kept);
        const Characters laid(text);
        std::vector<std::string> laidOut;
        for (std::size_t index = 0; index < laid.size(); ++index) laidOut.emplace_back(laid[index]);
        EXPECT_EQ(laidOut, characters);
        // Every character is at least one wide and at most four bytes long, so a width of 2 allows
        // two characters, or 8 bytes.
        for (const std::string& piece : cut(text, 2)) EXPECT_LE(piece.size(), 8u);
        EXPECT_LE(subStringUTF8(text, 1, 300).size(), 4u * 300);
        const std::vector<std::string> pieces = spliteStrByNum(text.substr(0, 4'000), 300);
        for (const std::string& piece : pieces) EXPECT_LE(piece.size(), 4u * 300);
    }
}

TEST(Characters, RangesCountFromEitherEnd) {
    // Positions start at 1 and both ends are included, while negative ones count back from the
    // last character.
    EXPECT_EQ(subStringUTF8("皇帝ab", 2, 3), "帝a");
    EXPECT_EQ(subStringUTF8("皇帝ab", -2, -1), "ab");
    EXPECT_EQ(subStringUTF8("皇帝ab", 3), "ab");
    EXPECT_EQ(subStringUTF8("皇帝ab", 9), "");
    // The announced length exceeds what is left, so the result must stop at the end of the text.
    EXPECT_EQ(subStringUTF8("a\xE7", 2, 5), "\xE7");
}

TEST(Strings, SplitTrimAndBrackets) {
    EXPECT_THAT(split("a,,b,", ","), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", "、"), ElementsAre(""));
    // Trimming leaves the vertical tab in place, whereas delSpace removes it as well.
    EXPECT_EQ(trim(" \va\n"), "\va");
    EXPECT_EQ(delSpace(" \va\n"), "a");
    EXPECT_EQ(getUrl("https://court.example/a/b.png").site, "https://court.example/");
    EXPECT_EQ(getUrl("https://court.example/a/b.png").path, "a/b.png");
    // Nested brackets stay inside the outer match. The "[x" that never closes is passed over, and
    // the 4 after it is still found.
    EXPECT_THAT(getNumInString("a[1]b[2[3]][x[4]"), ElementsAre("1", "2[3]", "4"));
    EXPECT_EQ(sbuNumtoString("[n]n[n]", {{"n", "5"}}), "[5]n[5]");
}

TEST(PersonalData, ChecksWhatWasTyped) {
    EXPECT_TRUE(checkIsRightEmail("a-b_c.d@皇.b.c.cn"));
    for (const char* wrong :
         {"a@b.c", "a b@cd.ef", "@abc.de", "abc@def", "a@b.c.d.e.f", "a@.bc.d", "a@bc.d.", "a@b..cd", "a@b@c.de"}) {
        EXPECT_FALSE(checkIsRightEmail(wrong)) << wrong;
    }
    EXPECT_TRUE(checkIsMobile("13812345678"));
    for (const char* wrong : {"", "1381234567", "138123456789", "23812345678", "1381234567x"}) {
        EXPECT_FALSE(checkIsMobile(wrong)) << wrong;
    }
    EXPECT_FALSE(checkAlphanumeric("a-1"));
    EXPECT_TRUE(checkAlphanumeric("a-1", Alphabet::lettersAndDigits, "-."));
}

TEST(PersonalData, MasksShowOnlyTheBeginning) {
    EXPECT_EQ(getSecurityMailbox("emperor@qing.cn"), "em*****@qing.cn");
    // A name of two characters has no visible beginning left, so it is masked whole.
    EXPECT_EQ(getSecurityMailbox("ab@c"), "**@c");
    EXPECT_EQ(getSecurityMailbox(""), "@");
    // Shows digits 1 to 3 and 8 to 11 around four stars, so the twelfth digit is dropped.
    EXPECT_EQ(getSecurityMobile("138123456789"), "138****5678");
    EXPECT_EQ(getSecurityIDCard("110101"), "1101**");
    EXPECT_EQ(getSecurityIDCard("1234"), "****");
    // One star stands for each hidden byte: two ideographs of three bytes make six.
    EXPECT_EQ(getSecurityRealName("李世民"), "李******");
}

TEST(TimeTexts, ACountdownRoundsItsSecondUnitUpWithoutCarry) {
    // 90061 seconds are one day and 3661 seconds, which round up to 2 hours. 86399 leaves 3599
    // seconds after 23 hours, which become 60 minutes and are not carried into a day. A second
    // unit of zero is left out.
    const std::pair<Count, const char*> cases[] = {{90061, "1天2小时"}, {86400, "1天"},  {86399, "23小时60分"},
                                                   {3661, "1小时2分"},  {3600, "1小时"}, {61, "1分1秒"},
                                                   {59, "59秒"},        {0, ""}};
    for (const auto& [seconds, expected] : cases) EXPECT_EQ(formatCountdownTime(seconds), expected);
}
