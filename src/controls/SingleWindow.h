#pragma once
#include <algorithm>
#include <functional>
#include <vector>

// The windows the application keeps one of, made on first use. The shell destroys every one
// of them that was made (in tests, between cases); nothing else does.
class SingleWindows {
public:
    // Deletes every window made through SingleWindow<W>::instance() that still lives, the last
    // made first.
    static void destroyAll()
    {
        std::vector<std::function<void()>>& list = destroyers();
        // A window's destructor may make or destroy another: take the list as it stands.
        const std::vector<std::function<void()>> now(list.rbegin(), list.rend());
        list.clear();
        for (const std::function<void()>& destroy : now)
            destroy();
    }

    // Remembers how to destroy a window type, once per type while one lives.
    static void remember(void (*destroy)())
    {
        std::vector<std::function<void()>>& list = destroyers();
        if (std::none_of(list.begin(), list.end(), [destroy](const std::function<void()>& f) {
                const auto* p = f.target<void (*)()>();
                return p && *p == destroy;
            }))
            list.emplace_back(destroy);
    }

private:
    static std::vector<std::function<void()>>& destroyers()
    {
        static std::vector<std::function<void()>> list;
        return list;
    }
};

// The one window of class W (W derives from this, after its Qt base): reached while it lives,
// made on first use, brought to the front, destroyed by tests. A window made by instance() is
// the one from the end of its constructor (or from claim(), where its constructor must already
// find itself) until leave() or its destruction; a window made otherwise (a modal dialog on the
// stack) becomes the one by claim(). A window that opens once after it is made declares
// `void openOnce()` (a friend of SingleWindow<W> when private): instance() calls it right after
// constructing.
template <class W>
class SingleWindow {
public:
    // The window while it lives, else null.
    static W* existing() { return one_ ? static_cast<W*>(one_) : nullptr; }
    static bool exists() { return one_ != nullptr; }

    // The window, made (and opened once) when there is none; a window that is handed objects
    // of the session gets them as the arguments of its constructor.
    template <class... Args>
    static W* instance(Args&... args)
    {
        if (!one_) {
            W* made = new W(args...);
            static_cast<SingleWindow*>(made)->claim();
            SingleWindows::remember(&destroyInstance);
            if constexpr (requires { made->openOnce(); })
                made->openOnce();
        }
        return existing();
    }

    // The window, made when there is none, shown and brought to the front.
    template <class... Args>
    static W* showInstance(Args&... args)
    {
        W* w = instance(args...);
        w->show();
        w->raise();
        w->activateWindow();
        return w;
    }

    static void destroyInstance() { delete existing(); }

protected:
    SingleWindow() = default;
    ~SingleWindow() { leave(); }
    // Becomes the one window.
    void claim() { one_ = this; }
    // Stops counting as the one window (a destructor that must not be found calls it first).
    void leave()
    {
        if (one_ == this)
            one_ = nullptr;
    }
    SingleWindow(const SingleWindow&) = delete;
    SingleWindow& operator=(const SingleWindow&) = delete;

private:
    inline static SingleWindow* one_ = nullptr;
};
