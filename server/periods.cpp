#include "server/periods.hpp"

namespace server {

Count roundBegan(Call& call, std::string_view name, Count lead, Count length) {
    const Count now = call.world.now();
    Json& first = call.shared(name, Json());
    if (!first.exists()) first = now - lead;
    const Count since = now - first.count();
    const Count rounds = since >= 0 ? since / length : -((length - 1 - since) / length);
    return first.count() + rounds * length;
}

}
