#pragma once
// What the standard libraries we build with do not all have yet: the web's C++ library (libc++ 13)
// keeps coroutines under <experimental/coroutine> and has no float to_chars/from_chars. Code uses
// these names instead of the std ones; elsewhere they are the std ones.
#include <string>
#include <string_view>

#if __has_include(<coroutine>)
#include <coroutine>
namespace rv::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace rv::co
#else
#include <experimental/coroutine>
namespace rv::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace rv::co
#endif

namespace rv {

// The shortest text that reads back as exactly f: "0.1", "1e+20" (general form), or in fixed
// form "0.1", "100000000000000000000". Finite values only.
std::string floatToText(float f, bool fixed = false);

// Reads a fixed-form float ("-12.5", "3", ".5" is not one) from the start of text; the number of
// characters used, 0 when there is none or it is out of range.
size_t floatFromText(std::string_view text, float& out);

namespace compat {
// The library-free forms behind the two above, kept callable so they are tested everywhere.
std::string floatToTextPortable(float f, bool fixed);
size_t floatFromTextPortable(std::string_view text, float& out);
}  // namespace compat

}  // namespace rv
