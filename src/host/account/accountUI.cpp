#include "host/account/accountUI.hpp"

#include "host/account/accountTools.hpp"

namespace accountUI {

void onRelease() {
    accountTools::setVisible(false);
    accountTools::showStateInfo("账号验证完成");
}

}
