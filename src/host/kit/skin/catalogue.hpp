// The entries of `data/art/`, and the search for those that fit a path.
#pragma once

#include "engine/core/json.hpp"
#include "host/kit/skin/look.hpp"

namespace skin {

class Catalogue {
public:
    /// Takes in one file: folders that hold names, or whole paths.
    void add(const Json& file);

    /// The most exact entry decides. Where it gives no size, a less exact entry of the same kind may.
    std::optional<Look> find(std::string_view path) const;

    struct Example {
        std::string pattern;  ///< the entry's folder and name
        std::string path;
    };
    /// The paths that each entry fits: every number of a range, and "1" for each "*".
    std::vector<Example> examples() const;

private:
    struct Entry {
        std::string name;
        bool namesExtension = false;
        std::size_t exactness = 0;
        Look look;
    };

    void add(std::string_view folder, std::string_view names, const std::string& description);

    /// Many entries share a folder, which a search then tries only once.
    struct Folder {
        std::string pattern;
        std::vector<std::size_t> entries;  ///< in `entries`, in the order of the files
    };

    std::vector<Folder> folders;
    std::vector<Entry> entries;
};

}
