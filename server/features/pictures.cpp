// The picture host: a plain picture for any name below "/pictures/", the world's files, and the players' photos.
#include "engine/core/encoding.hpp"
#include "engine/core/text.hpp"
#include "server/feature.hpp"
#include "server/picture.hpp"

namespace server {
namespace {

constexpr std::string_view filesPath = "/files/";

Response picture(World&, const Request& request) {
    return {.body = paintPicture(request.path), .contentType = "image/png"};
}

Response storedFile(const World& world, const std::string& name) {
    const std::string* content = lookUp(world.files, name);
    return content ? Response{.body = *content, .contentType = "application/octet-stream"} : Response::notFound();
}

/// A `PostStr` begins with user, beauty, area and kind of photo. Every size of a photo is the one file.
std::optional<std::string> photoName(const World& world, std::string_view cipherText) {
    constexpr std::size_t namingFields = 4;
    const std::optional<std::string> postStr = aes::decrypt(cipherText, world.config.key);
    if (!postStr) return std::nullopt;
    std::vector<std::string> fields = text::split(*postStr, ";");
    fields.resize(namingFields);
    return "photos/" + text::join(fields, "_");
}

Response uploadPhoto(World& world, const Request& request) {
    const std::optional<std::string> name = photoName(world, url::unescape(valueOr(request.headers, "poststr")));
    if (!name || request.body.empty()) return Response::json(refuse("图片上传失败"));
    world.files[*name] = request.body;
    return Response::json(okLegacy());
}

Response downloadPhoto(World& world, const Request& request) {
    const std::optional<std::string> name = photoName(world, valueOr(request.query, "PostStr"));
    return name ? storedFile(world, *name) : Response::badRequest();
}

const Feature pictures([] {
    onHttp("/pictures/", picture);
    onHttp(filesPath, [](World& world, const Request& request) {
        return storedFile(world, request.path.substr(filesPath.size()));
    });
    onHttp("/photo/upload", uploadPhoto);
    onHttp("/photo", downloadPhoto);
    onClientSettings([](const World& world, Json& settings) { settings.set("pictureHost", world.config.baseUrl); });
});

}
}
