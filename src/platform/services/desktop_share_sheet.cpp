#include "platform/services/desktop_share_sheet.h"

#include <SDL.h>

#include "platform/core/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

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

#ifdef __EMSCRIPTEN__
// In a browser the data folder is the page's own, out of the player's reach: the picture goes
// to the browser's share sheet where there is one for files (phones), or down as a download.
// 1 shared, 2 downloaded, 0 neither.
int offerPicture(const std::string& path, const std::string& text) {
    // The braces hold JavaScript, which the C++ style would break.
    // clang-format off
    return EM_ASM_INT({
        try {
            const path = UTF8ToString($0);
            const name = path.slice(path.lastIndexOf('/') + 1);
            const file = new File([FS.readFile(path)], name, { type: 'image/png' });
            if (navigator.canShare && navigator.canShare({ files: [file] })) {
                navigator.share({ files: [file], text: UTF8ToString($1) }).catch(() => {});
                return 1;
            }
            const link = document.createElement('a');
            link.href = URL.createObjectURL(file);
            link.download = name;
            document.body.appendChild(link);
            link.click();
            setTimeout(() => { URL.revokeObjectURL(link.href); link.remove(); }, 60000);
            return 2;
        } catch (e) { console.warn('share: ' + e); return 0; }
    }, path.c_str(), text.c_str());
    // clang-format on
}
#endif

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
#ifdef __EMSCRIPTEN__
    const int offered = request.file.empty() || !systemClipboard_ ? 0 : offerPicture(request.file, request.text);
    if (offered == 2) note = "Picture downloaded: " + request.file.substr(request.file.rfind('/') + 1) + ".";
    if (offered == 0 && !request.file.empty()) note = "Picture saved: " + request.file + ".";
#else
    if (!request.file.empty()) note = "Picture saved: " + request.file + ".";
#endif
    if (copied) note += std::string(note.empty() ? "" : " ") + "Text and link copied.";
    note_ = note;
}

}  // namespace rv
