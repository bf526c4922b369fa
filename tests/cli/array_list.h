// Reading an array back out of kavelo-gen's text, for the table tests.
#pragma once

#include <string>

namespace kavelo::test {

// The text between "={" and "}" of the declaration after `name`, or "".
inline std::string array_list(const std::string& out, const std::string& name) {
    const auto at = out.find(name + "[");
    if (at == std::string::npos) return "";
    const auto open = out.find("={", at);
    return out.substr(open + 2, out.find('}', open) - open - 2);
}

}  // namespace kavelo::test
