// Where a reference in a message leads.
#pragma once

#include "scenes/chat/views/context.hpp"

namespace chat {

void showRefView(const Context& context, const ChatMessage& itemData, gEnum::Chat::Reference refType,
                 const std::vector<std::string>& refParams);

}
