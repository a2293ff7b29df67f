// A view of an activity. It draws; whatever else it wants, it asks of its scene through the scene's `Action`.
#pragma once

#include <type_traits>

#include "engine/display/view.hpp"

/// A weak link to a scene's actions, cheap to hand on to cards and boxes.
template <class Action>
class Delegate {
public:
    Delegate() = default;
    /// From the scene itself: `makeView<MainView>(view(), this)`.
    template <std::derived_from<Action> Owning>
    Delegate(Owning* scene) : owner(*scene), action(scene) {}

    /// Does nothing, and gives a default result, once the scene is gone. An action that hands out what its scene
    /// keeps is read in place, through a const reference, and not copied.
    template <class Handler, class... Arguments>
    decltype(auto) callAction(Handler handler, Arguments&&... arguments) const {
        using Returned = std::invoke_result_t<Handler, Action*, Arguments...>;
        using Result = std::remove_cvref_t<Returned>;
        if constexpr (std::is_lvalue_reference_v<Returned>) {
            if (!owner.isAlive()) return nothing<Result>();
            return static_cast<const Result&>((action->*handler)(std::forward<Arguments>(arguments)...));
        } else {
            if (!owner.isAlive()) return Result();
            return static_cast<Result>((action->*handler)(std::forward<Arguments>(arguments)...));
        }
    }

private:
    /// The default result of an action read in place, once its scene is gone.
    template <class Result>
    static const Result& nothing() {
        static const Result none{};
        return none;
    }

    Owner owner;
    Action* action = nullptr;
};

template <class Action>
class ActivityView : public View {
protected:
    ActivityView(Group parent, Delegate<Action> delegate) : View(parent), delegate(delegate) {}

    template <class Handler, class... Arguments>
    decltype(auto) callAction(Handler handler, Arguments&&... arguments) const {
        return delegate.callAction(handler, std::forward<Arguments>(arguments)...);
    }

    /// A listener that calls one action: `.onTap(action(&Action::goBack))`.
    template <class Handler, class... Arguments>
    Fn<void()> action(Handler handler, Arguments... arguments) const {
        return [delegate = delegate, handler, arguments...] { delegate.callAction(handler, arguments...); };
    }

    const Delegate<Action> delegate;
};
