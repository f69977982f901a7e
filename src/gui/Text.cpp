#include "Text.h"

#include <QStringList>

namespace qor::gui {

QString joinLines(const std::vector<std::string>& lines) {
    QString out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += QLatin1Char('\n');
        out += qs(lines[i]);
    }
    return out;
}

std::vector<std::string> splitLines(const QString& text) {
    std::vector<std::string> out;
    if (text.isEmpty()) return out;
    for (const QString& l : text.split(QLatin1Char('\n'))) out.push_back(bytes(l));
    return out;
}

}  // namespace qor::gui
