/*
 * Keeps a text in step with the input device used last. awake saves the built text as the
 * pointer's wording, and update, also run from onEnable, swaps in another when the device changes.
 * pick makes the same choice once, without a component.
 */
#include "game/ui/device_wording.h"

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"

namespace rv::game {
namespace {

InputDevice lastDevice(Engine& engine) {
    const Input* in = engine.find<Input>();
    // With no Input to ask, the pointer is assumed and the touch wording shows.
    return in ? in->lastDevice() : InputDevice::Pointer;
}

}  // namespace

void DeviceWording::awake() {
    if (const Text* t = object().getComponent<Text>()) touch_ = t->text;
}

void DeviceWording::update() {
    Text* t = object().getComponent<Text>();
    const InputDevice device = lastDevice(engine());
    // A missing text leaves shown_ as it was, so the wording is still written once there is one.
    if (!t || static_cast<int>(device) == shown_) return;
    shown_ = static_cast<int>(device);
    t->text = device == InputDevice::Pad ? pad : device == InputDevice::Keyboard ? keys : touch_;
}

DeviceWording& DeviceWording::attach(Object& text, std::string pad, std::string keys) {
    auto& w = text.addComponent<DeviceWording>();
    w.pad = std::move(pad);
    w.keys = std::move(keys);
    return w;
}

std::string DeviceWording::pick(Engine& engine, const std::string& touch, const char* pad, const char* keys) {
    switch (lastDevice(engine)) {
        case InputDevice::Pad: return pad;
        case InputDevice::Keyboard: return keys;
        case InputDevice::Pointer: break;
    }
    return touch;
}

}  // namespace rv::game
