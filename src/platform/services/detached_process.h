#pragma once
// Starting a helper program that outlives the call and is never waited for (a browser).
#include <string>
#include <vector>

namespace rv {

// Runs argv[0] (looked up in PATH) with the given arguments, each passed as one argument
// and never through a shell. Returns false with error set when the program could not be
// started; what it does afterwards is its own business.
bool launchDetached(const std::vector<std::string>& argv, std::string* error = nullptr);

}  // namespace rv
