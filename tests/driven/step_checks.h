// What the scenario player's steps share: how a step fails or is skipped,
// and the checks of its fields.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace kavelo::storm::steps {

// A step that did not hold: the scenario stops there.
struct StepFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A step that needs input the driver cannot send, or a state it cannot read.
struct StepSkipped : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline std::string quoted(const std::string& text) { return "\"" + text + "\""; }

inline void expect_equal(const std::string& what, const std::string& got, const std::string& want) {
    if (got != want) throw StepFailed(what + " is " + quoted(got) + ", not " + quoted(want));
}

inline std::size_t count_of(const std::vector<std::string>& args, std::size_t at_least,
                            std::size_t at_most) {
    if (args.size() < at_least || args.size() > at_most)
        throw StepFailed("the step has " + std::to_string(args.size()) + " fields");
    return args.size();
}

inline std::string arg(const std::vector<std::string>& args, std::size_t i) {
    return i < args.size() ? args[i] : std::string();
}

inline int number(const std::string& field) {
    char* end = nullptr;
    const long n = std::strtol(field.c_str(), &end, 10);
    if (field.empty() || *end != '\0' || n < -1000000 || n > 1000000)
        throw StepFailed(quoted(field) + " is no number");
    return static_cast<int>(n);
}

}  // namespace kavelo::storm::steps
