#include "platform/services/app_info.h"

#include <utility>

#include "platform/core/app_facts.h"

#ifndef RENOVARA_VERSION
#define RENOVARA_VERSION "0.0.0"
#endif

namespace rv {

AppInfo::AppInfo(std::string dataFolder)
    : productName_(appFacts().productName),
      version_(RENOVARA_VERSION),
      packageId_(appFacts().packageId),
      dataFolder_(std::move(dataFolder)) {}

void AppInfo::setScreenSize(int width, int height) {
    // A minimised window can report zero; keep the last real size so layout never divides by 0.
    if (width <= 0 || height <= 0) return;
    screenWidth_ = width;
    screenHeight_ = height;
}

}  // namespace rv
