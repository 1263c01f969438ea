#pragma once
#include <QUrl>

#include <functional>

namespace platform {
class UserNotice;
}

// Opens a page (the help page, the project's page) in the desktop's default browser. When no
// browser can be started, the user is told where the page is, so that it can be opened by hand.
class PageOpener {
public:
    // Tells the user through `notices`.
    explicit PageOpener(platform::UserNotice& notices) : notices_(notices) {}

    // Opens the page; false (after telling the user) when it could not be opened.
    bool open(const QUrl& page);

    // How pages are opened: true when the page was shown. Tests replace it; empty restores the
    // desktop's default browser.
    void setOpener(std::function<bool(const QUrl&)> opener) { opener_ = std::move(opener); }

private:
    platform::UserNotice& notices_;
    std::function<bool(const QUrl&)> opener_;
};
