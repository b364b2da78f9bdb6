#pragma once
// The time folder's types declared (the clock, routines, the scheduler and random numbers),
// for headers that name them only by pointer or reference.

namespace rv {

class Clock;
class Random;
class Routine;
class Scheduler;
class SchedulerHost;
struct WaitAwaiter;
enum class WaitKind;
struct WaitRequest;

}  // namespace rv
