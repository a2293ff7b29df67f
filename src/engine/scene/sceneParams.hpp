// What a scene is opened with: at most one value of each type.
//
//     SceneParams params{ChatParams{.channel = 2}};
//     params.get<ChatParams>().channel;
#pragma once

#include <any>
#include <type_traits>
#include <utility>
#include <vector>

class SceneParams {
public:
    SceneParams() = default;
    template <class... Values>
    requires(sizeof...(Values) > 0 && (std::is_class_v<Values> && ...) && (!std::is_same_v<Values, SceneParams> && ...))
        SceneParams(Values... given) {
        (set(std::move(given)), ...);
    }

    /// Null when no value of that type was given.
    template <class T>
    const T* find() const {
        for (const std::any& value : values) {
            if (const T* found = std::any_cast<T>(&value)) return found;
        }
        return nullptr;
    }

    /// A value that was not given reads as its defaults.
    template <class T>
    T get() const {
        const T* found = find<T>();
        return found ? *found : T{};
    }

    template <class T>
    void set(T value) {
        std::erase_if(values, [](const std::any& held) { return held.type() == typeid(T); });
        values.emplace_back(std::move(value));
    }

    /// The value to change in place, added with its defaults when it was not given.
    template <class T>
    T& edit() {
        set(get<T>());
        return std::any_cast<T&>(values.back());
    }

    /// Lays every value of `other` over these.
    void merge(const SceneParams& other) {
        for (const std::any& value : other.values) {
            std::erase_if(values, [&](const std::any& held) { return held.type() == value.type(); });
            values.push_back(value);
        }
    }

private:
    std::vector<std::any> values;
};
