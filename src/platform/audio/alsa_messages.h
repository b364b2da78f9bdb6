#pragma once
// On a machine without a sound card, ALSA (which SDL opens underneath) prints its own error
// lines straight to the terminal while the sound device is looked for. While one of these
// lives, those lines go to the log instead, as trace lines: in the log file always, on the
// terminal only with --verbose. Narrow on purpose: only around opening the device.
namespace rv {

class Log;

class AlsaMessagesToLog {
public:
    explicit AlsaMessagesToLog(Log& log);
    ~AlsaMessagesToLog();
    AlsaMessagesToLog(const AlsaMessagesToLog&) = delete;
    AlsaMessagesToLog& operator=(const AlsaMessagesToLog&) = delete;

private:
    void* library_ = nullptr;
};

}  // namespace rv
