// The minister handbook: how each minister is obtained, and the classes that they fall into.
#pragma once

#include "store/idTable.hpp"

#include <map>

namespace handbookCfg {

struct RecruitCond {
    std::string name;
    std::string getWay;
    std::string conditionText;
    std::optional<int> limit;
};

const IdTable<RecruitCond>& tRecruitCond();
/// Class key to minister ids. The lists are settled at first use, against the ministers known at that moment.
const std::map<std::string, std::vector<int>>& tClassify();
const std::map<std::string, std::string>& tClassifyName();

}  // namespace handbookCfg
