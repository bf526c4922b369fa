// A description written as readable JSON, turned into the form the program
// carries it in (CBOR, its texts in GBK), for tests that write their own.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "gbk.h"

namespace kavelo::test {

inline nlohmann::json texts_in_gbk(const nlohmann::json& value) {
    if (value.is_string()) return gbk(value.get<std::string>());
    if (value.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const nlohmann::json& v : value) out.push_back(texts_in_gbk(v));
        return out;
    }
    if (!value.is_object()) return value;
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, v] : value.items()) out[gbk(key)] = texts_in_gbk(v);
    return out;
}

inline std::string carried(const std::string& json) {
    const std::vector<std::uint8_t> cbor =
        nlohmann::json::to_cbor(texts_in_gbk(nlohmann::json::parse(json)));
    return {cbor.begin(), cbor.end()};
}

}  // namespace kavelo::test
