#include "engine/display/view.hpp"

#include <stdexcept>

View::View(Group parent) : root(display::newGroup(parent)) {}

// The root is still there only when a constructor has thrown.
View::~View() { root.remove(); }

namespace display {

void throwViewIsGone() { throw std::logic_error("a view was used after its removal"); }

void keepView(std::shared_ptr<View> view) {
    const Group root = view->root;
    root.keep(typeid(View), std::move(view));
}

}
