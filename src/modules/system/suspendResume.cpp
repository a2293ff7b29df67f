#include "modules/system/suspendResume.hpp"

void globalFunction::createTimeOut() {}
