#include "newPatch/assertsManager.hpp"

namespace assertsManager {

void init() {}
void checkPatchMod(Check check) { check.funcCallBack(); }
std::string getAssetsPath(const std::string&) { return {}; }

}
