#pragma once
// Scenario files, from text to commands. Every line is parsed even after an error, so a file
// shows all its mistakes at once, each as "FILE:LINE: message".
#include <string>
#include <string_view>
#include <vector>

#include "app/scenario/scenario.h"

namespace rv::app {

struct ParsedScenario {
    Scenario scenario;
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

ParsedScenario parseScenario(std::string_view text, const std::string& fileName);

}  // namespace rv::app
