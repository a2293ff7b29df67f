// Builds `Json` values straight from the events of Boost's parser.
#include <boost/json/basic_parser_impl.hpp>
#include <utility>

#include "engine/core/json.hpp"
#include "engine/core/text.hpp"

namespace {

constexpr std::size_t deepestNesting = 128;

class Builder {
    using Error = boost::json::error_code;
    using Text = boost::json::string_view;

public:
    static constexpr std::size_t max_object_size = -1, max_array_size = -1, max_key_size = -1, max_string_size = -1;

    Json takeResult() { return std::move(values.back()); }

    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_array_begin(Error&) { return true; }
    bool on_object_begin(Error&) { return true; }
    bool on_comment_part(Text, Error&) { return true; }
    bool on_comment(Text, Error&) { return true; }

    bool on_key_part(Text piece, std::size_t, Error&) { return append(piece); }
    bool on_string_part(Text piece, std::size_t, Error&) { return append(piece); }
    bool on_number_part(Text piece, Error&) { return append(piece); }

    bool on_key(Text piece, std::size_t, Error&) {
        keys.push_back(finish(piece));
        return true;
    }
    bool on_string(Text piece, std::size_t, Error&) { return add(finish(piece)); }
    bool on_int64(std::int64_t whole, Text, Error&) { return add(whole); }
    bool on_uint64(std::uint64_t whole, Text, Error&) { return add(static_cast<double>(whole)); }
    // Boost may read a long fraction one bit off, so the digits are read again.
    bool on_double(double rough, Text piece, Error&) { return add(text::toNumber(finish(piece)).value_or(rough)); }
    bool on_bool(bool flag, Error&) { return add(flag); }
    bool on_null(Error&) { return add(nullptr); }

    bool on_array_end(std::size_t size, Error&) {
        Json::Array items(std::make_move_iterator(values.end() - size), std::make_move_iterator(values.end()));
        values.resize(values.size() - size);
        return add(std::move(items));
    }

    bool on_object_end(std::size_t size, Error&) {
        Json::Object members;
        for (; size > 0; --size) {  // backwards, so that the last of two equal keys wins
            members.try_emplace(std::move(keys.back()), std::move(values.back()));
            keys.pop_back();
            values.pop_back();
        }
        return add(std::move(members));
    }

private:
    bool append(Text piece) {
        pending.append(piece.data(), piece.size());
        return true;
    }
    std::string finish(Text piece) {
        append(piece);
        return std::exchange(pending, {});
    }
    bool add(Json value) {
        pending.clear();
        values.push_back(std::move(value));
        return true;
    }

    std::string pending;
    std::vector<std::string> keys;
    std::vector<Json> values;
};

}

std::optional<Json> Json::parse(std::string_view text) {
    boost::json::parse_options options;
    options.max_depth = deepestNesting;
    options.allow_invalid_utf8 = true;
    boost::json::basic_parser<Builder> parser(options);
    boost::json::error_code error;
    const std::size_t used = parser.write_some(false, text.data(), text.size(), error);
    if (error || used != text.size()) return std::nullopt;
    return parser.handler().takeResult();
}
