// The players that a reply names, wherever they stand in it.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/core/json.hpp"

/// The fields in which a reply names a player.
inline constexpr const char* playerNameFields[] = {"name",  "Name",     "userName",   "roleName",   "Nick",
                                                   "uname", "nickName", "memberName", "playerName", "masterName"};

/// Calls `look` with every object of the reply that names a player in one of `fields`: his name, the object, and the
/// path to it.
inline void forEachNamed(const Json& value, const std::string& path,
                         const std::function<void(const std::string&, const Json&, const std::string&)>& look,
                         std::span<const char* const> fields = playerNameFields) {
    if (value.isArray()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            forEachNamed(value[Count(i)], path + "/" + std::to_string(i), look, fields);
        return;
    }
    if (!value.isObject()) return;
    for (const char* field : fields) {
        if (!value[field].isString()) continue;
        look(value[field].string(), value, path);
        break;
    }
    for (const auto& [key, member] : value.members()) forEachNamed(member, path + "/" + key, look, fields);
}
