#pragma once
// Linux desktops have no system share sheet, so a share is recorded and logged and goes
// nowhere else; the picture stays in the data folder for the player to pick up.
#include "platform/services/share_sheet.h"

namespace rv {

class Log;

class DesktopShareSheet final : public ShareSheet {
public:
    explicit DesktopShareSheet(Log& log) : log_(log) {}

    void show(const ShareRequest& request) override;
    const std::vector<ShareRequest>& shares() const override { return shares_; }

private:
    Log& log_;
    std::vector<ShareRequest> shares_;
};

}  // namespace rv
