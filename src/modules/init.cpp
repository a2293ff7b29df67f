#include "modules/init.hpp"

void modules::init() {}
