#pragma once
// The close button of a window's wiping view, in its top right corner.
namespace rv {
class Engine;
class Object;
}  // namespace rv

namespace rv::scenes {

void addWipeViewCloseButton(Engine& engine, Object& view);

}  // namespace rv::scenes
