#pragma once
// A window of the table made when it is first wanted, then only shown and
// hidden. The leave dialog and the table-ended notice are not needed before
// the connect, and most tables never show them.

#include <functional>
#include <memory>
#include <utility>

namespace drovash {

template <class Window> class MadeWhenWanted {
public:
    explicit MadeWhenWanted(std::function<std::unique_ptr<Window>()> make)
        : make_(std::move(make)) {}

    Window &operator*() {
        if (!window_)
            window_ = make_();
        return *window_;
    }
    Window *operator->() { return &**this; }
    // The window when it was made, else null: what only hides it need not
    // make it.
    Window *IfMade() const { return window_.get(); }

private:
    std::function<std::unique_ptr<Window>()> make_;
    std::unique_ptr<Window> window_;
};

} // namespace drovash
