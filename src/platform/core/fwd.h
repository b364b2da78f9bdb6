#pragma once
// The core folder's types declared (references, assets, logging and the app facts),
// for headers that name them only by pointer or reference.

namespace rv {

struct AppFacts;
struct AudioClip;
struct CloneFixups;
struct LifeToken;
class Log;
enum class LogLevel;
class MainThreadQueue;
class NullReferenceError;
template <class T>
class Ref;
class RefBase;
struct Sprite;
struct Texture2D;
class Trackable;

}  // namespace rv
