#include "platform/services/desktop_share_sheet.h"

#include <SDL.h>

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

bool DesktopShareSheet::copy(const std::string& text) {
    clipboard_ = text;
    if (!systemClipboard_) return true;
    // The clipboard belongs to the video subsystem; without a window there is none.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        log_.warning(std::string("share: cannot copy to the clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

void DesktopShareSheet::show(const ShareRequest& request) {
    shares_.push_back(request);
    log_.info("share: subject \"" + oneLine(request.subject) + "\", text \"" + oneLine(request.text) + "\", file " +
              (request.file.empty() ? std::string("(none)") : request.file));
    const bool copied = copy(request.text);
    copied_ = copied;
    std::string note;
    if (!request.file.empty()) note = "Picture saved: " + request.file + ".";
    if (copied) note += std::string(note.empty() ? "" : " ") + "Text and link copied.";
    note_ = note;
}

}  // namespace rv
