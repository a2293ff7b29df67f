// The steps of `./dev drive`, one a line; docs/driver.md lists them.
#pragma once

#include <iosfwd>

class Client;

namespace script {

/// Plays the steps in order; what `texts` and `sent` print goes to `out`. 0 when every step was played. At the first
/// that fails, `errors` hears its line and what was on screen, the rest are left, and the result is 1.
int play(Client& game, std::istream& steps, std::ostream& out, std::ostream& errors);

}
