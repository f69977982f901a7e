#pragma once
// The models hold 8-bit text; Qt holds Unicode. Latin-1 maps bytes 0..255 one to one,
// so nothing is lost crossing over.
#include <QString>
#include <string>
#include <vector>

namespace qor::gui {

inline QString qs(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string bytes(const QString& s) {
    QByteArray b = s.toLatin1();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}
QString joinLines(const std::vector<std::string>& lines);
std::vector<std::string> splitLines(const QString& text);

}  // namespace qor::gui
