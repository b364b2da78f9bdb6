#include "platform/services/desktop_share_sheet.h"

#include "platform/core/log.h"

namespace rv {

namespace {

// Keeps a log entry on one line: share texts end with a line break.
std::string oneLine(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

}  // namespace

void DesktopShareSheet::show(const ShareRequest& request) {
    shares_.push_back(request);
    log_.info("share: subject \"" + oneLine(request.subject) + "\", text \"" + oneLine(request.text) +
              "\", file " + (request.file.empty() ? std::string("(none)") : request.file));
}

}  // namespace rv
