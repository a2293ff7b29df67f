// Stands in for the mail box's sheet on which a letter is written.
#pragma once

#include "engine/core/json.hpp"

namespace writeView {

struct UserData {
    int vip = 0;
    std::string name{};
    Json id{};
};

struct Options {
    UserData userData{};
    bool isNotRecent = false;  ///< The addressee is not kept among the recent contacts.
    Fn<void()> onCreate{};
    Fn<void()> onClose{};
};
void tryCreateView(const Options& options);

}
