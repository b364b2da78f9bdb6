/*
 * Moves files between Emscripten's file system and the player's device: out as a browser download,
 * in through a file picker. In other builds, or when not enabled, both calls return false and do
 * nothing.
 */
#include "platform/services/file_handoff.h"

#include "platform/core/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace rv {

// True means the download was started, not that it finished. A path that cannot be read makes
// FS.readFile throw, which the catch turns into false.
bool FileHandoff::offer(const std::string& path, const std::string& name) {
    if (!enabled_) return false;
#ifdef __EMSCRIPTEN__
    log_.info("file: offered " + name);
    // The braces hold JavaScript, which the C++ style would break.
    // clang-format off
    return EM_ASM_INT({
        try {
            const bytes = FS.readFile(UTF8ToString($0));
            const link = document.createElement('a');
            link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
            link.download = UTF8ToString($1);
            document.body.appendChild(link);
            link.click();
            // The browser may still be reading the blob after click() returns, so its URL stays
            // valid for a minute.
            setTimeout(() => { URL.revokeObjectURL(link.href); link.remove(); }, 60000);
            return 1;
        } catch (e) { console.warn('download: ' + e); return 0; }
    }, path.c_str(), name.c_str()) != 0;
    // clang-format on
#else
    (void)path, (void)name;
    return false;
#endif
}

// Returns before the player has chosen. The chosen file arrives later in onchange, overwrites the
// target path, and only then is renovara_import_save called with it.
bool FileHandoff::pick(const std::string& into) {
    if (!enabled_) return false;
#ifdef __EMSCRIPTEN__
    log_.info("file: picker opened");
    // clang-format off
    return EM_ASM_INT({
        const target = UTF8ToString($0);
        const input = document.createElement('input');
        input.type = 'file';
        input.accept = '.sqlite,application/octet-stream';
        input.onchange = () => {
            const file = input.files && input.files[0];
            if (!file) return;
            file.arrayBuffer().then((buffer) => {
                FS.writeFile(target, new Uint8Array(buffer));
                Module.ccall('renovara_import_save', 'number', ['string'], [target]);
            }, (e) => console.warn('import: ' + e));
        };
        input.click();
        return 1;
    }, into.c_str()) != 0;
    // clang-format on
#else
    (void)into;
    return false;
#endif
}

}  // namespace rv
