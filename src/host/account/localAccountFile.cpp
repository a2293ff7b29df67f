#include "host/account/localAccountFile.hpp"

#include "host/bridge/fileHandle.hpp"

namespace localAccountFile {
namespace {

constexpr const char* fileName = "account.json";
constexpr int firstStyle = 1;
constexpr int lastStyle = 4;

}

Json get() { return Json::parse(fileHandle::readFile(fileName).value_or("")).value_or(Json()); }

void set(Json value, std::string_view key) {
    fileHandle::writeFile({.fileName = fileName, .fileContent = get().set(key, std::move(value))});
}

std::optional<int> getSelectStyle() {
    const int style = get()["selectStyle"].integer();
    return style >= firstStyle && style <= lastStyle ? std::optional(style) : std::nullopt;
}

}
