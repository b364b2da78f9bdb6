/*
 * Turns the argument list into a ParseResult and supplies the help text. parseOptions walks the
 * arguments once from left to right: a flag sets a field of Options, and an option with a value
 * also consumes the next argument. The first problem ends the walk with a message in error, so the
 * fields are meant to be used only when error is empty. Combinations that exclude each other are
 * checked after the walk, which makes the order of the options irrelevant.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>

#include "game/text/texts.h"

namespace rv::app {
namespace {

// Accepts only a string that is a decimal number from end to end: from_chars skips no spaces,
// takes a leading minus but no plus, and reports overflow in ec. On false, out may be untouched or
// hold a partial number, so callers must test the result before they read it.
bool parseInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // For "60fps" the parse itself succeeds with 60, but p stops at the f; the comparison with the
    // end is what refuses it.
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

// The defaults and value names are written out by hand here: a change to the size or fps in
// Options, or to the names parseOptions accepts, has to be repeated in this text.
std::string helpText() {
    return "usage: renovara [options]\n"
           "  --headless            no window and no sound device; the clock is virtual (each frame\n"
           "                        lasts exactly 1/fps); drawing happens off screen only when a\n"
           "                        screenshot is asked for\n"
           "  --data-dir DIR        folder of the preferences store, screenshots and logs\n"
           "                        (default: $XDG_DATA_HOME/renovara3d, else ~/.local/share/renovara3d)\n"
           "  --seed N              seed of the random generator (rolls, e-mails, coin flights repeat)\n"
           "  --size WxH            screen size in pixels (default 1280x720)\n"
           "  --fps N               frame rate: of the virtual clock headless, the cap in a window\n"
           "                        (default 60)\n"
           "  --script FILE         run a scenario file, then quit\n"
           "  --demo                play the built-in demo: the game plays its own house by itself\n"
           "                        (in a fresh data folder of its own unless --data-dir names one)\n"
           "  --screenshot-dir DIR  where `screenshot` and the demo write pictures (default: the data folder)\n"
           "  --log FILE            also write the log to FILE\n"
           "  --ads house|none      the desktop ads service: house ads (the default in a window) or\n"
           "                        requests recorded only (the default headless)\n"
           "  --verbose             also print the game's trace lines to the terminal (they always go to\n"
           "                        the log file and count for log.count)\n"
           "  --locale NAME         the table of texts to use (default: English; `pseudo` lengthens every\n"
           "                        text by a third and marks it, to find texts that overflow)\n"
           "  --export-save FILE    write the player's progress to FILE and exit\n"
           "  --import-save FILE    check FILE as a damaged store is checked and, if it is sound, make it\n"
           "                        the progress (the old one is kept as a generation), then exit\n"
           "  --version             print the version and exit\n"
           "  --help                print this help and exit\n"
           "A second copy started on a data folder that another running copy holds exits 2 and says so.\n"
           "Exit status: 0 when the run ended and every expect held, 1 when an expect failed,\n"
           "2 for a usage error, a scenario that cannot be parsed or carried out, or missing game data.\n";
}

// args must not include the program name, which would be refused as an unknown option. A repeated
// option overwrites the earlier value, so the last one wins.
ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    auto fail = [&](std::string msg) {
        r.error = std::move(msg);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances the loop's own index, so the value is not read again as an option: with --fps
        // 30 --demo, i goes from 0 to 1 here and the loop then moves on to 2. An empty argument
        // counts as missing, which lets an empty string in Options keep meaning "not given".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--demo") o.demo = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--version") o.version = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--data-dir") {
            if (!value(o.dataDir)) return fail("--data-dir needs a folder");
        } else if (a == "--script") {
            if (!value(o.script)) return fail("--script needs a file");
        } else if (a == "--screenshot-dir") {
            if (!value(o.screenshotDir)) return fail("--screenshot-dir needs a folder");
        } else if (a == "--log") {
            if (!value(o.logFile)) return fail("--log needs a file");
        } else if (a == "--export-save") {
            if (!value(o.exportSave)) return fail("--export-save needs a file");
        } else if (a == "--import-save") {
            if (!value(o.importSave)) return fail("--import-save needs a file");
        } else if (a == "--locale") {
            const std::vector<std::string> names = game::localeNames();
            // The value must match a name from localeNames() exactly, including case; a missing
            // value gets the same message with the list of names.
            if (!value(v) || std::find(names.begin(), names.end(), v) == names.end()) {
                std::string list;
                for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
                return fail("--locale needs one of: " + list);
            }
            o.locale = v;
        } else if (a == "--ads") {
            if (!value(v) || (v != "house" && v != "none")) return fail("--ads needs house or none");
            // Without this option ads stays Default, and Runtime then chooses from the headless
            // and demo flags.
            o.ads = v == "house" ? AdsMode::House : AdsMode::None;
        } else if (a == "--seed") {
            long long n;
            // n starts uninitialised; the order of the tests ensures it is compared only after
            // parseInt has filled it. The upper bound is the largest 32-bit unsigned value, so the
            // cast below loses nothing.
            if (!value(v) || !parseInt(v, n) || n < 0 || n > 0xffffffffLL)
                return fail("--seed needs a whole number from 0 to 4294967295");
            // 0 is a real seed, distinct from an unset one, for which Runtime takes the clock.
            o.seed = static_cast<unsigned>(n);
        } else if (a == "--fps") {
            long long n;
            // Zero must be refused: Runtime::virtualFrame divides by fps.
            if (!value(v) || !parseInt(v, n) || n < 1 || n > 1000)
                return fail("--fps needs a whole number from 1 to 1000");
            o.fps = static_cast<int>(n);
        } else if (a == "--size") {
            if (!value(v)) return fail("--size needs WxH, e.g. 1280x720");
            // Splits at the first x: 1280x720 gives x = 4, then "1280" and "720". A second x lands
            // in the height, where parseInt refuses it, as it does an empty side.
            const auto x = v.find('x');
            long long w, h;
            if (x == std::string::npos || !parseInt(v.substr(0, x), w) || !parseInt(v.substr(x + 1), h) || w < 64 ||
                h < 64 || w > 16384 || h > 16384)
                return fail("bad --size '" + v + "': use WxH with each side from 64 to 16384, e.g. 1280x720");
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else {
            return fail("unknown option '" + a + "' (see --help)");
        }
    }
    if (o.demo && !o.script.empty()) return fail("--demo and --script cannot be used together");
    // runSaveTransfer returns right after an export, so an import given with it would be silently
    // dropped.
    if (!o.exportSave.empty() && !o.importSave.empty())
        return fail("--export-save and --import-save cannot be used together");
    if ((!o.exportSave.empty() || !o.importSave.empty()) && (o.demo || !o.script.empty()))
        return fail("--export-save and --import-save cannot be used with --script or --demo");
    return r;
}

}  // namespace rv::app
