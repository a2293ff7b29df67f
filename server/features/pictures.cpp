// The picture host: a plain picture for any name below "/pictures/", the world's files, and the players' photos.
#include "engine/core/encoding.hpp"
#include "engine/core/text.hpp"
#include "server/feature.hpp"
#include "server/me.hpp"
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

/// The largest photo that is kept, far above the pictures that the client uploads, and the most photos and bytes that
/// one player's photos may take together.
constexpr std::size_t largestPhoto = std::size_t{8} << 20, mostPhotos = 64, mostPhotoBytes = std::size_t{64} << 20;

constexpr std::string_view photosFolder = "photos/";

/// A `PostStr` begins with user, beauty, area and kind of photo.
std::optional<std::vector<std::string>> photoFields(const World& world, std::string_view cipherText) {
    constexpr std::size_t namingFields = 4;
    const std::optional<std::string> postStr = aes::decrypt(cipherText, world.config.key);
    if (!postStr) return std::nullopt;
    std::vector<std::string> fields = text::split(*postStr, ";");
    fields.resize(namingFields);
    return fields;
}

/// Whether his photos, with this one in the place of any that it replaces, stay within what one player may keep.
bool fitsHisPhotos(const World& world, const std::string& user, const std::string& name, std::size_t size) {
    const std::string own = text::cat(photosFolder, user, "_");
    std::size_t count = 1, bytes = size;
    for (auto file = world.files.lower_bound(own); file != world.files.end() && file->first.starts_with(own); ++file) {
        if (file->first == name) continue;
        ++count;
        bytes += file->second.size();
    }
    return size <= largestPhoto && count <= mostPhotos && bytes <= mostPhotoBytes;
}

/// Every size of a photo is the one file.
std::string photoName(const std::vector<std::string>& fields) {
    return text::cat(photosFolder, text::join(fields, "_"));
}

/// A photo is uploaded by the live session of the player whom its `PostStr` names, and by no other.
Response uploadPhoto(World& world, const Request& request) {
    const std::string* playerKey = lookUp(world.sessions, valueOr(request.headers, "session"));
    if (!playerKey) return Response::json(refuse("登录已失效，请重新登录", Stat::sessionLost));
    const auto fields = photoFields(world, url::unescape(valueOr(request.headers, "poststr")));
    if (!fields || request.body.empty()) return Response::json(refuse("图片上传失败"));
    if (fields->front() != std::to_string(meOf(world.players[*playerKey]).userId))
        return Response::json(refuse("只可上传自己的小像"));
    const std::string name = photoName(*fields);
    if (!fitsHisPhotos(world, fields->front(), name, request.body.size()))
        return Response::json(refuse("图片上传失败"));
    world.files[name] = request.body;
    return Response::json(okLegacy());
}

Response downloadPhoto(World& world, const Request& request) {
    const auto fields = photoFields(world, valueOr(request.query, "PostStr"));
    return fields ? storedFile(world, photoName(*fields)) : Response::badRequest();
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
