#include "platform/services/url_opener.h"

#include <cctype>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/core/log.h"
#include "platform/services/detached_process.h"

namespace rv {

namespace {

std::string lowerScheme(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos) return {};
    std::string scheme(url.substr(0, colon));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

}  // namespace

bool isAllowedUrl(std::string_view url) {
    std::string s = lowerScheme(url);
    return s == "http" || s == "https" || s == "mailto" || s == "market";
}

std::optional<std::string> marketToWebStore(std::string_view url) {
    if (lowerScheme(url) != "market") return std::nullopt;
    auto query = url.find('?');
    if (query == std::string_view::npos) return std::nullopt;
    std::string_view params = url.substr(query + 1);
    while (!params.empty()) {
        auto amp = params.find('&');
        std::string_view param = params.substr(0, amp);
        if (param.substr(0, 3) == "id=" && param.size() > 3)
            return "https://play.google.com/store/apps/details?id=" + std::string(param.substr(3));
        if (amp == std::string_view::npos) break;
        params.remove_prefix(amp + 1);
    }
    return std::nullopt;
}

UrlOpener::UrlOpener(Log& log, bool systemHandOff, std::string opener)
    : log_(log), systemHandOff_(systemHandOff), opener_(std::move(opener)) {}

void UrlOpener::open(const std::string& url) {
    urls_.push_back(url);
    if (!isAllowedUrl(url)) {
        log_.warning("url: refused " + url);
        return;
    }
    std::string target = url;
    if (lowerScheme(url) == "market") {
        // Desktops have no store app; its web page shows the same listing.
        auto web = marketToWebStore(url);
        if (!web) {
            log_.warning("url: refused " + url + " (no app id)");
            return;
        }
        target = *web;
    }
    log_.info("url: open " + target);
    if (!systemHandOff_) return;
#ifdef __EMSCRIPTEN__
    // In a browser the page opens it in a new tab; there is no program to start.
    // The braces hold JavaScript, which the C++ style would break.
    // clang-format off
    EM_ASM({ if (typeof window !== 'undefined') window.open(UTF8ToString($0), '_blank', 'noopener'); }, target.c_str());
    // clang-format on
    return;
#endif
    // The URL comes from outside (house files, e-mails); it goes to the opener as one
    // argument, never through a shell. Allowed schemes also rule out a leading "-".
    std::string error;
    if (!launchDetached({opener_, target}, &error)) log_.warning("url: cannot start " + opener_ + ": " + error);
}

}  // namespace rv
