/*
 * Checks the chat's markup in both directions: code text is decoded into pieces and drawn as rich
 * text, and references and emoji put into a field are read back as code. The first two tests need
 * only a Sandbox; those that build text fields or rich text start a Client. The helpers flatten
 * pieces and drawn groups into plain strings, so a table row can state its whole result.
 */
#include <gmock/gmock.h>

#include "engine/core/text.hpp"
#include "host/kit/palette.hpp"
#include "lib/func/areas.hpp"
#include "modules/chat/chatMod.hpp"
#include "support/client.hpp"

namespace {

using enum gEnum::Chat::Reference;

/// "a|emoji s_1|ref 2(1)"
std::string describe(std::string_view codeText) {
    std::vector<std::string> pieces;
    for (const chatMod::Piece& piece : chatMod::decode(codeText)) {
        // A piece is a reference, an emoji or plain text, asked in that order. Parameters are
        // joined by semicolons, so empty ones stay visible: "7;;" is three parameters, two of them
        // empty.
        if (piece.ref)
            pieces.push_back(text::cat("ref ", *piece.ref, "(", text::join(piece.params, ";"), ")"));
        else
            pieces.push_back(piece.emoji ? "emoji " + *piece.emoji : piece.text);
    }
    return text::join(pieces, "|");
}

// Joins what a line draws. A child that is not text, such as an emoji, becomes "@".
std::string wordsOf(Group line) {
    std::string words;
    for (const Object& piece : line.children()) words += piece.as<Text>() ? piece.as<Text>().text() : "@";
    return words;
}

}

TEST(ChatMarkup, DecodesTheInnermostPairsAndCountsMarkupAsTwo) {
    Sandbox box;
    const struct {
        const char* codeText;
        const char* pieces;
        // Each recognised emoji or reference counts as two, everything else by its characters:
        // "你好<s_1>[f,1]" gives 2 + 2 + 2 = 6. Markup that is not recognised stays text and counts
        // in full, so "<s_99>[P,1][]<>" makes 6 + 5 + 2 + 2 = 15. Bytes that are not valid UTF-8
        // vanish and count nothing.
        int length;
    } cases[] = {
        {"你好<s_1>[f,1]", "你好|emoji s_1|ref 2(1)", 6},
        {"a[b[f,2]c]d", "a[b|ref 2(2)|c]|d", 8},
        {"<a[f,1]b>", "<a|ref 2(1)|b>", 6},
        {"[p][desert_team,7,,]", "ref 1()|ref 3(7;;)", 4},
        {"<s_99>[P,1][]<>", "<s_99>|[P,1]|[]|<>", 15},
        {"<s_1", "<s_1", 4},
        {"\x80\xff\x80<s_1>", "emoji s_1", 2},
        {"", "", 0},
    };
    for (const auto& [codeText, pieces, length] : cases) {
        EXPECT_EQ(describe(codeText), pieces);
        EXPECT_EQ(chatMod::getCodeLength(codeText), length) << codeText;
    }
}

TEST(ChatMarkup, LabelsAReferenceByItsKindAndParameters) {
    Sandbox box;
    const struct {
        chatMod::RefRecord reference;
        const char* code;
        const char* mask;
        // Validity depends on the parameters and not on whether a label is known: feast 7 falls
        // back to the general label and is still valid, while a feast with an empty parameter is
        // not.
        bool isValid;
    } cases[] = {
        {{REFERENCE_FEAST, {"2"}}, "[f,2]", "[万寿宴]", true},
        {{REFERENCE_FEAST, {"7"}}, "[f,7]", "[引用]", true},
        {{REFERENCE_FEAST, {""}}, "[f,]", "[引用]", false},
        {{REFERENCE_PRINCE, {}}, "[p,]", "[引用]", true},
        {{REFERENCE_ENLIGHTENMENTGARDEN, {}}, "[enlightenment_garden,]", "[悟道茶会]", true},
        {{REFERENCE_DESERT_OBSERVE, {"1", "2", "3", "4", "楼兰"}}, "[desert_observe,1,2,3,4,楼兰]", "[楼兰]", true},
        {{REFERENCE_DESERT_TREASUREMAP_JOINTEAM, {"1"}}, "[desert_team,1]", "[引用]", false},
    };
    for (const auto& [reference, code, mask, isValid] : cases) {
        const auto markup = chatMod::getReferenceString(reference.ref, reference.params).value();
        EXPECT_THAT(markup, testing::FieldsAre(code, mask, isValid));
    }
    // A kind without an entry gives no markup at all, rather than the general label.
    EXPECT_FALSE(chatMod::getReferenceString(chatMod::Reference{10}, {}));
}

TEST(ChatMarkup, AMessageLinksOneReferenceAtMost) {
    Client game = Client::inMainCity();
    const struct {
        const char* codeText;
        chatMod::RichTextOptions options;
        // The first reference becomes a link under its label and later ones stay as code. An
        // unknown feast such as [f,x] still uses up the one link, whereas [selection_activities]
        // is left out and does not. With references disabled, only the one named in refIncluded is
        // linked.
        const char* shown;
    } cases[] = {
        {"[f,1]<s_1>[f,2]", {}, "[亲藩宴]@[f,2]"},
        {"[f,1][f,2]", {.refDisabled = true, .refIncluded = "[f,2]"}, "[f,1][万寿宴]"},
        {"[f,1][f,2]", {.refDisabled = true}, "[f,1][f,2]"},
        {"[f,x][f,2]", {}, "[引用][f,2]"},
        {"[selection_activities][f,1]", {}, "[亲藩宴]"},
    };
    for (const auto& [codeText, options, shown] : cases)
        EXPECT_EQ(wordsOf(chatMod::createRichText({}, codeText, options)), shown);
}

TEST(ChatMarkup, TheFieldReportsTheReferenceThatItsTextHolds) {
    Client game = Client::inMainCity();
    const auto field = chatMod::createTextField({}, {});
    field->insertRef({REFERENCE_FEAST, {"2"}});
    // A field holds one reference, so this one replaces the feast inserted before it.
    field->insertRef({REFERENCE_FEAST, {"1"}});
    field->insertEmoji("s_1");
    // Typed words that look like labels must stay words: the code text below turns only the
    // inserted reference back into [f,1].
    field->append("[亲藩宴][万寿宴]");

    EXPECT_EQ(field->getMaskText(), "[亲藩宴]<大笑>[亲藩宴][万寿宴]");
    EXPECT_EQ(field->getCodeText().text, "[f,1]<s_1>[亲藩宴][万寿宴]");
    EXPECT_EQ(field->getIncludeRefString()->code, "[f,1]");
}

TEST(ChatMarkup, SystemSegmentsAndTheRedEnvelopeLineTakeTheirColours) {
    Client game = Client::inMainCity();
    const auto coloursOf = [](Group rich, int segments) {
        std::vector<Color> colours;
        // getRichTextByIndex counts from 1.
        for (int index = 1; index <= segments; ++index)
            colours.push_back(uiMod::getRichTextByIndex(rich, index).fillColor());
        return colours;
    };
    // A segment's colour may be a bare number, "5" for color5, or a full name. Without one it
    // falls back to newColor1.
    const Group system = chatMod::createSystemMessageRichText({}, {{"a", "5"}, {"b", "newColor3"}, {"c"}});
    EXPECT_EQ(coloursOf(system, 3),
              (std::vector{palette::color("color5"), palette::color("newColor3"), palette::color("newColor1")}));

    const ChatMessage message{.areaId = 7, .name = "江南小主", .redBox = {.propId = 0}};
    // The cross option puts the area's name in front of the sender. With style 2 further down, the
    // same message gives an empty group.
    const Group line = chatMod::createRedBoxRichText({}, message, {.isCross = true});
    const Group rich = line.child(0).as<Group>();
    EXPECT_EQ(wordsOf(rich),
              "【" + func::createAreaTxt(7) + "】江南小主: 我发放了一个【官方红包】，欢迎各位圣上前来领取！");
    EXPECT_EQ(coloursOf(rich, 1).front(), palette::color("newColor11"));
    EXPECT_EQ(line.numChildren(), 1);
    EXPECT_EQ(chatMod::createRedBoxRichText({}, message, {.style = 2}).numChildren(), 0);

    const auto field = chatMod::createTextField({}, {});
    field->append("hello");
    // A reference of an unknown kind is ignored and leaves the text already typed untouched.
    field->insertRef({chatMod::Reference{10}, {"1"}});
    EXPECT_EQ(field->getMaskText(), "hello");
    EXPECT_FALSE(field->getIncludeRefString());
}
