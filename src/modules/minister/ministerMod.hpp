// The minister service: records, names and ownership. Its other themes have their headers beside this one.
#pragma once

#include "store/minister.hpp"

#include <type_traits>

namespace handbookCfg {
struct RecruitCond;
}

namespace ministerMod {

/// The minister's record, or the crown prince's for a crown-prince id; null without one. Avatars (negative ids) are
/// not folded.
MinisterRecord* getMinisterData(int id);

/// One field: `getMinisterData(id, &MinisterRecord::strongTimes)`.
template <class T>
std::optional<T> getMinisterData(int id, T MinisterRecord::*field) {
    const MinisterRecord* record = getMinisterData(id);
    return record ? std::optional<T>{record->*field} : std::nullopt;
}

/// A field that a record may lack; in the crown prince's range his record answers for it, for `totalLv` with his
/// level.
std::optional<int> getMinisterData(int id, std::optional<int> MinisterRecord::*field);
/// The crown prince's base skill is made afresh from his own block: skill 17 at level 1 unless it says otherwise.
std::optional<BaseSkill> getMinisterData(int id, std::optional<BaseSkill> MinisterRecord::*field);

/// Makes `totalLv` the sum of `lv` and `zyLv` while "dufuSystem" is on.
void refreshTotalLv(int id);

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;

/// Writes one field, and keeps `totalLv` in step with the two levels. An id without a record is ignored, and so is
/// an absent value: nothing is cleared this way.
template <class T>
void setMinisterData(int id, T MinisterRecord::*field, std::type_identity_t<T> value) {
    MinisterRecord* record = getMinisterData(id);
    if (!record) {
        return;
    }
    if constexpr (isOptional<T>) {
        if (!value) return;
    }
    record->*field = std::move(value);
    if constexpr (std::is_same_v<T, int>) {
        if (field == &MinisterRecord::lv || field == &MinisterRecord::zyLv) {
            refreshTotalLv(id);
        }
    }
}
void setMinisterDebris(int id, Count count);

/// What never changes about a minister. For a crown-prince id it is taken from the prince's record.
struct MinisterCfg {
    std::string name, title, speciality;
    Quadruple talent;
};
std::optional<MinisterCfg> getMinisterCfg(int id);

/// What the minister panels show, from the record and the static entry together.
struct MinisterInfo {
    std::string name, speciality;
    int lv = 0;
    std::optional<int> totalLv;
    Count contribution = 0;
};
std::optional<MinisterInfo> getMinisterInfo(int id);

struct NameOptions {
    int id = 0;
    bool needTitle = false;
    int minStrongTimes = 0;  ///< How often another player's minister was strengthened.
    bool isMe = true;
    bool isNPC = false;  ///< Ids above 9000 then name the cast of the dialogues.
};
std::string getMinisterName(const NameOptions& options);

/// The animated skin that the minister owns from the start, when `skinId` is that skin or 0.
std::optional<int> judgeIsUseDefaultSpine(int id, std::optional<int> skinId);

const handbookCfg::RecruitCond* getRecruitInfo(int id);
std::optional<int> getMinisterSkillLv(int id, Attribute attribute);
std::optional<int> getMinisterSkillStarLv(int id, Attribute attribute);
/// Adds breakthrough points.
void setMinisterGrowPoint(int id, Attribute attribute, Count points);

int getAllMinisterNum();
/// The owned ministers among all records.
int getMinisterListNum();
/// The owned ministers from id 1 up to the first id without a record, and the crown prince.
int getMinisterOwnNum(bool isNotPrince = false);
/// The owned ministers by id.
std::map<int, MinisterRecord*> getMinisterList();
bool chkMinisterIsOwn(int id);
bool isMinisterUnlockById(int id);
/// The records from id 1 up to the first id without one: those that the empire's sums count.
std::vector<MinisterRecord*> getRoster();

}  // namespace ministerMod
