// What happens when the app goes to the background and comes back, and when the session ends.
#pragma once

namespace globalFunction {

/// Installs the handlers, and leaves the session's clean-up in `rt->countTimeOut`.
void createTimeOut();

/// From the shared configuration of a login until the way back to the login scene.
bool isSessionOpen();

}
