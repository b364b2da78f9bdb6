#pragma once
// Facts about the running application that game code asks the platform for.
#include <string>

namespace rv {

class AppInfo {
public:
    explicit AppInfo(std::string dataFolder);

    const std::string& productName() const { return productName_; }
    const std::string& version() const { return version_; }
    const std::string& packageId() const { return packageId_; }
    // Where the preferences store, screenshots and logs live (absolute, already created).
    const std::string& dataFolder() const { return dataFolder_; }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    // The engine calls this when the window is resized or --size is given.
    void setScreenSize(int width, int height);

private:
    std::string productName_;
    std::string version_;
    std::string packageId_;
    std::string dataFolder_;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
};

}  // namespace rv
