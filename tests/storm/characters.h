// A text as the user sees it: characters, a surrogate pair being one.
#pragma once

#include <QString>
#include <vector>

namespace kavelo::storm {

inline std::vector<QString> characters_of(const QString& text) {
    std::vector<QString> result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        result.push_back(text.mid(i, pair ? 2 : 1));
        if (pair) ++i;
    }
    return result;
}

}  // namespace kavelo::storm
