// The text form of chat: references and emoji inside a message, their display, and the field in which they are typed.
//
// A message travels as code text, "<s_1>[f,1]", and is edited as mask text, "<大笑>[亲藩宴]". There is no escape
// character: brackets that a player types are markup wherever they pair up.
#pragma once

#include "host/kit/myWidget.hpp"
#include "lib/common/characters.hpp"
#include "store/chatMessage.hpp"

namespace chatMod {

using gEnum::Chat::Reference;
using RefParams = std::vector<std::string>;
/// From a reference's mask to its code.
using MaskMapping = std::map<std::string, std::string>;

// ---- Markup

struct RefType {
    std::string_view tag;
    std::string_view color = "newColor3";
    bool isLinkable = true;
};
/// Null for a number that is no kind of reference.
const RefType* getRefType(Reference kind);

std::string packWithRefChar(std::string_view inner);
std::string packWithEmojiChar(std::string_view inner);
/// Cuts out every innermost pair. Joined again, the pieces are the text less the bytes that are no UTF-8.
std::vector<std::string> splitString(std::string_view whole, char opening, char closing);

/// Plain text, an emoji or a reference.
struct Piece {
    std::string text{};  ///< As it stood.
    std::optional<std::string> emoji{};
    std::optional<Reference> ref{};
    RefParams params{};
};
std::vector<Piece> decode(std::string_view codeText);
/// An emoji or a reference counts 2, any other character 1.
int getCodeLength(std::string_view codeText);
/// Why a trimmed text cannot be sent, in words for the player: it is empty, too long or holds a forbidden character.
std::optional<std::string> findTextFault(std::string_view codeText);

/// An emoji or a reference in its two forms.
struct Markup {
    std::string code{};
    std::string mask{};
    bool isValid = true;
};
Markup getEmojiString(const std::string& key);
/// Nothing for a kind that cannot be linked.
std::optional<Markup> getReferenceString(Reference kind, const RefParams& params);

/// Turns the masks of emoji into codes.
std::string restoreEmoji(std::string_view maskText);
/// Turns the first `count` known masks of references into codes.
std::string restoreReference(std::string_view maskText, const MaskMapping& mapping, int count = 1);
/// The known reference whose mask stands first in the text.
std::optional<Markup> findReference(std::string_view maskText, const MaskMapping& mapping);
bool checkReferenceEnabled(std::string_view maskText, const MaskMapping& mapping);

// ---- Display. Each rich text is anchored as one, like the kit's.

/// Cuts what another player wrote to a length that cannot bury the screen.
using common::clipped;
/// The sender's name, which his own client wrote too: one short line.
std::string getShownName(const ChatMessage& message);

/// What a message's bubble, its system box and its envelope show of it, cut where they cut it. The store keeps no more
/// than this of a message, and cutting again changes nothing.
std::string getShownText(std::string_view msg);
std::vector<ChatSegment> getShownSegments(std::vector<ChatSegment> segments);
std::string getShownGreeting(std::string_view greeting);
/// Keeps what every screen shows of a message, from its name to the reference that its text may link.
void keepShown(ChatMessage& message);

struct RichTextOptions {
    Align align = Align::left;
    double width = 99999;
    double contentAnchorY = 1;
    double size = 24;
    std::string textColor = "newColor4";
    std::string compulsoryRefColor{};
    double emojiWidth = 0;  ///< 0 is the icon's own.
    double emojiHeight = 0;
    bool refTouchDisabled = false;
    Fn<void(Reference, const RefParams&)> onRef{};
    bool refDisabled = false;
    std::optional<std::string> refIncluded{};  ///< The one code that may be linked.
};
Group createRichText(Group parent, std::string_view codeText, const RichTextOptions& options = {});

struct SystemTextOptions {
    Align align = Align::left;
    double width = 99999;
    double size = 24;
};
Group createSystemMessageRichText(Group parent, const std::vector<ChatSegment>& segments,
                                  const SystemTextOptions& options = {});

struct RedBoxTextOptions {
    double fontSize = 22;
    std::string contentColor = "color23";
    std::string redBoxColor = "newColor3";
    bool isCross = false;  ///< Begins with the sender's server.
    int style = 1;         ///< The others draw nothing.
};
/// The one line that announces a red envelope.
Group createRedBoxRichText(Group parent, const ChatMessage& message, const RedBoxTextOptions& options = {});
std::string getRedBoxName(const RedBox& redBox);

// ---- Input

struct RefRecord {
    Reference ref{};
    RefParams params{};
};

/// It shows emoji and a reference by their masks, and is centred on its position.
class ChatField : public View {
public:
    struct CodeText {
        std::string text;
        bool isIncludeRef = false;
    };

    ChatField(Group parent, const myWidget::TextFieldOptions& options);

    void clean();
    void insertEmoji(const std::string& key);
    /// Its mask takes the place of all that was typed.
    void insertRef(const RefRecord& record);
    void append(std::string_view typed);
    /// Forgets the reference once its mask has been edited away.
    void checkRef();
    CodeText getCodeText() const;
    /// The reference that `getCodeText` turns into its code.
    std::optional<Markup> getIncludeRefString() const;
    std::string getMaskText() const;

private:
    TextField field;
    MaskMapping maskMapping;
};
Widget<ChatField> createTextField(Group parent, const myWidget::TextFieldOptions& options);

}
