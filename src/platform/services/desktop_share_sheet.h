#pragma once
// Linux desktops have no system share sheet, so a share is recorded and logged, its text goes
// to the clipboard and the picture stays in the data folder for the player to pick up; the
// note says where. Headless runs keep the clipboard text in memory only. In a browser the
// picture goes to the browser's share sheet, or down as a download.
#include "platform/services/share_sheet.h"

namespace rv {

class Log;

class DesktopShareSheet final : public ShareSheet {
public:
    DesktopShareSheet(Log& log, bool systemClipboard) : log_(log), systemClipboard_(systemClipboard) {}

    void show(const ShareRequest& request) override;
    const std::vector<ShareRequest>& shares() const override { return shares_; }
    std::string desktopNote() const override { return note_; }
    bool desktopCopied() const override { return copied_; }

    // The text the last share put on the clipboard.
    const std::string& clipboard() const { return clipboard_; }

private:
    bool copy(const std::string& text);

    Log& log_;
    bool systemClipboard_;
    std::vector<ShareRequest> shares_;
    std::string clipboard_;
    std::string note_;
    bool copied_ = false;
};

}  // namespace rv
