// The event buttons of a cross-server feast, the barrage of supports and the rolling message.
#include "scenes/banquet/views/feastView.hpp"

namespace banquet {

void FeastView::createEventBtns() {}
void FeastView::rebuildEventBtns() {}
void FeastView::updateEventBtns() {}
void FeastView::updateBtnShow() {}
void FeastView::addSupportDanmuData(const std::vector<SupportLog>&, bool) {}
void FeastView::cleanDanmuAll() {}
void FeastView::addActivePollingData(const Json&) {}
void FeastView::openNoticeList(const NoticePage&) {}

}
