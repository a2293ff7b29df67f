// Random names for people, roles, unions and kings.
#pragma once

#include "engine/core/basics.hpp"

namespace ranNameMod {

/// A surname, or `firstName` in its place, and one or two characters.
std::string getName(const std::optional<std::string>& firstName = {});
std::string getRandomRoleName();
/// For a union.
std::string getRandomBuildingName();
std::string getRandomKingName();

inline std::string getFamilyDeclaration() { return "一起建设家族吧！"; }
inline std::string getUnionDeclaration() { return "一起建设联盟吧！"; }

}
