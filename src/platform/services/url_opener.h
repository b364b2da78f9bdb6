#pragma once
// Opens links for the game: every URL is recorded (scenarios read urls.last and urls.count);
// on the desktop, when enabled, allowed links are handed to the system's opener.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rv {

class Log;

// Only these schemes leave the program: http, https, mailto, market (any letter case).
bool isAllowedUrl(std::string_view url);

// A store-app link "market://details?id=<id>" as the web store address; nullopt when the
// link carries no id.
std::optional<std::string> marketToWebStore(std::string_view url);

class UrlOpener {
public:
    // systemHandOff false (headless runs, tests): URLs are recorded and logged only.
    UrlOpener(Log& log, bool systemHandOff, std::string opener = "xdg-open");

    void open(const std::string& url);

    const std::vector<std::string>& opened() const { return urls_; }
    int count() const { return static_cast<int>(urls_.size()); }
    // Empty when nothing was opened yet.
    std::string last() const { return urls_.empty() ? std::string() : urls_.back(); }

    bool systemHandOff() const { return systemHandOff_; }
    void setSystemHandOff(bool on) { systemHandOff_ = on; }

private:
    Log& log_;
    bool systemHandOff_;
    std::string opener_;
    std::vector<std::string> urls_;
};

}  // namespace rv
