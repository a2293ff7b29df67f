// The start-up calls of the services. Everything else in a module begins when it is first used.
#pragma once

namespace modules {

void init();

}
