// The developer's console.
#pragma once

#include "engine/core/text.hpp"

namespace logging {

void write(std::string_view line);

/// `logging::print("sent ", command)`.
template <class... Pieces>
void print(const Pieces&... pieces) {
    write(text::cat(pieces...));
}

bool isEnabled();
void setEnabled(bool isEnabled);
/// Lines go to standard output unless a sink takes them.
void setSink(Fn<void(std::string_view)> sink);

}
