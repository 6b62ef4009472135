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
    // Hiding needs no window: one never made is not shown.
    void HideIfMade() {
        if (window_)
            window_->hide();
    }

private:
    std::function<std::unique_ptr<Window>()> make_;
    std::unique_ptr<Window> window_;
};

} // namespace drovash
