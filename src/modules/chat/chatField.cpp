// The field in which a message is typed.
#include "modules/chat/chatMod.hpp"

namespace chatMod {

ChatField::ChatField(Group parent, const myWidget::TextFieldOptions& options)
    : View(parent), field(myWidget::newTextField(root, options)) {}

// Text and mapping are emptied together; a mapping left behind would make the next message claim a
// reference.
void ChatField::clean() {
    field.setText("");
    maskMapping.clear();
}

void ChatField::append(std::string_view typed) { field.setText(field.text().append(typed)); }

// Needs no mapping entry, since `restoreEmoji` finds the code again by the emoji's name.
void ChatField::insertEmoji(const std::string& key) { append(getEmojiString(key).mask); }

void ChatField::insertRef(const RefRecord& record) {
    const auto markup = getReferenceString(record.ref, record.params);
    // A kind that cannot be linked leaves the typed text as it was.
    if (!markup) return;
    field.setText(markup->mask);
    maskMapping[markup->mask] = markup->code;
}

void ChatField::checkRef() {
    if (!checkReferenceEnabled(field.text(), maskMapping)) maskMapping.clear();
}

ChatField::CodeText ChatField::getCodeText() const {
    // Emoji are restored while references are still masks, so the parameters inside a reference's
    // code are not scanned for emoji. `isIncludeRef` looks only at the mapping, which is why
    // `checkRef` has to run after edits for it to match the text.
    return {.text = restoreReference(restoreEmoji(field.text()), maskMapping), .isIncludeRef = !maskMapping.empty()};
}

std::optional<Markup> ChatField::getIncludeRefString() const {
    if (maskMapping.empty()) return {};
    const auto& [mask, code] = *maskMapping.begin();
    // If no known mask is left in the text, the first mapping entry in key order is returned.
    return findReference(field.text(), maskMapping).value_or(Markup{.code = code, .mask = mask});
}

std::string ChatField::getMaskText() const { return field.text(); }

Widget<ChatField> createTextField(Group parent, const myWidget::TextFieldOptions& options) {
    return makeView<ChatField>(parent, options);
}

}
