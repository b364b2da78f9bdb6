/*
 * Counts each play under the clip's name, or its file when the name is empty, before start takes
 * over; playCount sums the entries that match a name.
 */
#include "platform/audio/audio_backend.h"

namespace rv {
namespace {

std::string_view baseName(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view withoutExtension(std::string_view name) {
    const size_t dot = name.find_last_of('.');
    const size_t slash = name.find_last_of('/');
    // A dot before the last slash belongs to a folder, so "a.b/c" stays whole.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return name;
    return name.substr(0, dot);
}

}  // namespace

VoiceId AudioBackend::play(const AudioClip& clip, float volume, bool loop) {
    ++plays_[clip.name.empty() ? clip.file : clip.name];
    ++total_;
    return start(clip, volume, loop);
}

int AudioBackend::playCount(std::string_view clip) const {
    const std::string_view want = withoutExtension(clip);
    int n = 0;
    for (const auto& [name, count] : plays_) {
        const std::string_view have = withoutExtension(name);
        // A stored "sfx/click.ogg" answers to "click" and "sfx/click", but not to "ui/click".
        if (have == want || baseName(have) == want) n += count;
    }
    return n;
}

}  // namespace rv
