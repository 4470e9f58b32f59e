// The game's texts, UTF-8 in its tables and rules, as Qt strings.
#pragma once

#include <QString>
#include <string_view>

namespace screens {

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace screens
