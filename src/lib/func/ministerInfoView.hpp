// Read-only pop-ups that show a minister or the crown prince at a glance. Nothing opens for one without a record.
#pragma once

#include "engine/display/object.hpp"

namespace func {

struct MinisterInfoOptions {
    int ministerId = 0;
    bool isPrince = false;  ///< A crown-prince id counts as this too.
};
/// With a breakthrough bar for each qualification.
void ministerInfoViewNew(const MinisterInfoOptions& options);

struct SimpleInfoOptions {
    int id = 0;  ///< A minister's id, or the prince's index.
    bool isPrince = false;
};
/// Without bars; a minister's qualifications count every addition.
Group ministerSimpleInfoViewNew(const SimpleInfoOptions& options);
/// The older form, which shows a prince as he was among his siblings.
Group ministerSimpleInfoView(const SimpleInfoOptions& options);

}
