// Views: classes with state that live exactly as long as their root group.
//
//     class Counter : public View {
//     public:
//         Counter(Group parent, int start) : View(parent), count(start) { ... }
//     };
//     Ref<Counter> counter = makeView<Counter>(parent, 3);
#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/display/object.hpp"

class View {
public:
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    virtual ~View();

    operator Owner() const { return root; }

    /// Wraps a callback that captures `this`, so that it does nothing once the view is gone.
    template <class Callback>
    auto guard(Callback&& callback) const {
        return ::guard(Owner(root), std::forward<Callback>(callback));
    }

    /// Removing this group ends the view; its memory goes at the end of the frame.
    const Group root;

protected:
    /// Makes the root a new group in `parent`.
    explicit View(Group parent);
};

namespace display {
[[noreturn]] void throwViewIsGone();
void keepView(std::shared_ptr<View> view);
}

/// A weak reference to a view. Test it wherever the view may have gone: `->` on a gone view throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : view(target), group(target ? target->root : Group()) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : view(other.get()), group(other.root()) {}

    explicit operator bool() const { return bool(group); }
    operator Owner() const { return group; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

    T* get() const { return group ? view : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!group) display::throwViewIsGone();
        return view;
    }

    /// Both are safe on a gone view.
    Group root() const { return group; }
    void remove() const { group.remove(); }

private:
    T* view = nullptr;
    Group group;
};

/// Builds `T(parent, arguments...)` and gives it to its root group to keep.
template <class T, class... Arguments>
Ref<T> makeView(Group parent, Arguments&&... arguments) {
    auto view = std::make_shared<T>(parent, std::forward<Arguments>(arguments)...);
    const Ref<T> ref(view.get());
    display::keepView(std::move(view));
    return ref;
}

/// The view of that type whose root is `object`, if there is one.
template <class T>
Ref<T> viewOf(Object object) {
    return dynamic_cast<T*>(object.attached<View>());
}
