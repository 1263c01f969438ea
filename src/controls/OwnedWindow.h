#pragma once
#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

// The one window of class W that its owner keeps: made when it is first needed, reached while it
// lives, destroyed with the owner. The owner says once how the window is made (makeFrom); what
// needs the window is handed the holder. A window that opens once after it is made declares
// `void openOnce()`, and a window whose constructor is private befriends OwnedWindow<W>. A window
// that is gone for everyone as soon as it closes (the event loop deletes it later) declares the
// signal `closed()`: from then on the holder makes a new one when asked, and still deletes the
// closed one with itself should the event loop not have done so yet.
template <class W>
class OwnedWindow {
public:
    OwnedWindow() = default;
    ~OwnedWindow() { destroy(); }
    OwnedWindow(const OwnedWindow&) = delete;
    OwnedWindow& operator=(const OwnedWindow&) = delete;

    // How the window is made when it is needed: constructed from these objects, which the owner
    // keeps alive as long as the holder.
    template <class... Args>
    void makeFrom(Args&... args)
    {
        maker_ = [&args...] { return new W(args...); };
    }

    // The window while it lives, else null.
    W* get() const { return window_.data(); }

    // The window, made (and opened once) when there is none.
    W& instance()
    {
        if (!window_)
            adopt(maker_());
        return *window_;
    }

    // The window, made from these objects (and opened once) when there is none: for a window
    // that its opener hands objects of its own.
    template <class... Args>
    W& instanceFrom(Args&&... args)
    {
        if (!window_)
            adopt(new W(std::forward<Args>(args)...));
        return *window_;
    }

    // The window, made when there is none, shown and brought to the front.
    W& showInstance()
    {
        W& w = instance();
        w.show();
        w.raise();
        w.activateWindow();
        return w;
    }

    // Deletes the window, and a closed one that still waits for the event loop to delete it. It
    // is no longer reached while its destructor runs.
    void destroy()
    {
        const QPointer<W> window = std::exchange(window_, nullptr);
        const QPointer<W> closed = std::exchange(closed_, nullptr);
        delete window.data();
        delete closed.data();
    }

private:
    void adopt(W* made)
    {
        window_ = made;
        if constexpr (requires { &W::closed; })
            QObject::connect(made, &W::closed, &context_, [this, made] {
                if (window_ != made)
                    return;
                window_ = nullptr;
                closed_ = made;
            });
        if constexpr (requires { made->openOnce(); })
            made->openOnce();
    }

    std::function<W*()> maker_;
    QPointer<W> window_;
    QPointer<W> closed_;
    // The receiver of the windows' closed() signals: they reach no holder that has gone.
    QObject context_;
};
