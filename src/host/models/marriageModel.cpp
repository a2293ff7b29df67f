/*
 * Asks the server for one prince by id and passes on only the Body of the reply, so callers never
 * see its envelope.
 */
#include "host/models/marriageModel.hpp"

#include "net/dataNetMod.hpp"

namespace marriageModel {

void request_viewPrinceDetail(const std::string& id, Fn<void(const Json& details)> funcCallBack) {
    dataNetMod::callNewServer({.data = roleCommand("Marriage.ViewPrinceDetail", {{"id", id}}),
                               .isSend = true,
                               .funcCallBack = [funcCallBack](const Json& reply) { funcCallBack(reply["Body"]); }});
}

}
