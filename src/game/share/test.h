#pragma once
// Screenshot sharing: writes a picture of the game into the data folder, waits until the file
// is there and hands it to the share sheet with a text. `ShareScreenshotWithText` shares the
// screen with the game's text and store link; `Screenshot` saves a time-stamped picture and
// shares it with placeholder texts; `Clear_SavedScreenShots` deletes the saved pictures.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace rv::game {

class Test : public ComponentT<Test> {
public:
    std::string ScreenshotName = "screenshot.png";
    std::string url;
    // Panels hidden for the captured frame, so the picture shows the game and not the
    // panel the share was started from (only those open at the time; shown again after).
    std::vector<Ref<Object>> hideWhileCapturing;

    float width() const;
    float height() const;

    void ShareScreenshotWithText(const std::shared_ptr<Texture2D>& texture);
    Routine delayedShare(std::string screenShotPath);
    void Screenshot();
    Routine GetScreenshot();
    void Save_Screenshot(const std::shared_ptr<Texture2D>& screenshot);
    Routine DelayedShare_Image(std::string screenShotPath);
    void Clear_SavedScreenShots();

    // The file name used for pictures: ScreenshotName reduced to a plain name in the data
    // folder (no folders, no way out of it).
    std::string fileName() const;
    // The data folder + "/" + the local date and time "dd-MM-yyyy_HH:mm:ss" + "_" + fileName().
    std::string timeStampedPath() const;

    static void describe(TypeBuilder<Test>& b);

private:
    void shareScreen() { ShareScreenshotWithText(nullptr); }  // the share buttons pass no picture
    std::vector<Ref<Object>> hidePanels();
    Routine showAgainAfterCapture(std::string path, std::vector<Ref<Object>> hidden);
    void share(const std::string& file, const std::string& subject, const std::string& text);
};

}  // namespace rv::game
