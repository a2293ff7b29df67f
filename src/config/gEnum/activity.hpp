// Ids that the servers use for activities and their mini-games.
#pragma once

namespace gEnum {

/// Activities that offer a rewarded video.
enum class ServerActivityIdEnum {
    FENGYUNQIJU = 1,
    LONGMAITANBAO = 2,
    ZUDUILONGMAITANBAO = 3,
};

enum class VisitGameType {
    WORD_GAME = 1,
    PIC_GAME = 2,
};

}  // namespace gEnum
