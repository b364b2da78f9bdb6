#pragma once
// One job e-mail of the inbox.
#include <memory>
#include <string>

#include "platform/core/assets.h"

namespace rv::game {

struct Email {
    std::shared_ptr<Sprite> senderImage;
    int HouseIndex = 0;
    int spriteIndex = 0;
    std::string Sender;
    std::string subject;
    std::string body;
};

}  // namespace rv::game
