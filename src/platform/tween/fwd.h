#pragma once
// The tween folder's types declared (tweens and their named arguments),
// for headers that name them only by pointer or reference.

namespace rv::tween {

struct Arg;
class Args;
struct Callback;
enum class Ease;
enum class Kind;
enum class LoopType;
struct Request;

}  // namespace rv::tween

namespace rv {

class Tween;

}  // namespace rv
