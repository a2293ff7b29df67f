// The text form of chat: references and emoji inside a message, their display, and the field in which they are typed.
#pragma once

#include "host/kit/myWidget.hpp"
#include "store/chatMessage.hpp"

namespace chatMod {

using gEnum::Chat::Reference;
using RefParams = std::vector<std::string>;

// ---- Markup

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

// ---- Display. Each is anchored as one, like the kit's rich text.

struct RichTextOptions {
    Align align = Align::left;
    double width = 99999;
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

// ---- Input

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
    /// Forgets the reference once its mask has been edited away.
    void checkRef();
    CodeText getCodeText() const;

private:
    TextField field;
    std::map<std::string, std::string> maskMapping;  ///< From a reference's mask to its code.
};
Widget<ChatField> createTextField(Group parent, const myWidget::TextFieldOptions& options);

}
