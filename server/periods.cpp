#include "server/periods.hpp"

namespace server {

Count roundHolding(Count first, Count now, Count length) {
    const Count since = now - first;
    const Count rounds = since >= 0 ? since / length : -((length - 1 - since) / length);
    return first + rounds * length;
}

Count roundBegan(Call& call, std::string_view name, Count lead, Count length) {
    Json& first = call.shared(name, Json());
    if (!first.exists()) first = call.world.now() - lead;
    return roundHolding(first.count(), call.world.now(), length);
}

}
