#pragma once
// The share-sheet package: one file, a subject and a text, then show.
#include <string>
#include <vector>

namespace rv {

struct ShareRequest {
    std::string file;  // path of the file to attach; may be empty
    std::string subject;
    std::string text;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void show(const ShareRequest& request) = 0;

    // Every share shown so far, in order.
    virtual const std::vector<ShareRequest>& shares() const = 0;
    int count() const { return static_cast<int>(shares().size()); }
    // What the player should be told after the last share where there is no system sheet to
    // show (empty where the system sheet takes over).
    virtual std::string desktopNote() const { return {}; }
    // Whether the last share's text went to the clipboard (the note's second half), so a game
    // can word the note in its own language.
    virtual bool desktopCopied() const { return false; }
    // An empty request when nothing was shared yet.
    ShareRequest last() const { return shares().empty() ? ShareRequest{} : shares().back(); }
};

}  // namespace rv
