// The pop-up of the return to the old servers, in the shared pop-up group.
#pragma once

namespace catastrophe::backServer {

/// Asks the server for the conditions and opens the pop-up with them; a second call while that is pending does
/// nothing.
void load();
/// Removes the pop-up.
void destroy();

}
