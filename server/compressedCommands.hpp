// Which replies travel gzipped beneath their cipher. The list is the server's own, so that it checks the client's.
#pragma once

#include <string_view>

namespace server {

bool isReplyCompressed(std::string_view cmd);

}
