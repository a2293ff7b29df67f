// The illustrated tutorials of single features.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tutorialCfg {

struct TextPiece {
    std::string content;
    double size = 24;
};

/// The pages of one tab.
struct PageSet {
    std::vector<std::string> tImg;
    std::vector<std::vector<TextPiece>> tText;
};

struct Tutorial {
    std::string sTitle;
    std::vector<std::string> tabCfg;
    std::vector<PageSet> path;
};

/// By feature key.
const std::map<std::string, Tutorial>& tutorial();

}
