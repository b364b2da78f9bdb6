#pragma once
// The audio folder's types declared (clips are in core; the sources, the system and its backends),
// for headers that name them only by pointer or reference.

namespace rv {

class AlsaMessagesToLog;
class AudioBackend;
class AudioSource;
class AudioSystem;
class SdlMixerBackend;
class SilentBackend;

}  // namespace rv
