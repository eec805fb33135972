#include "platform/FilePath.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {

constexpr char16_t EscapeBase = 0xDC00;

// An escaped byte is a low surrogate of the range that stands alone: after a high
// surrogate it is the second half of a character.
bool IsEscapedByteAt(const QString& path, qsizetype at)
{
    const char16_t unit = path[at].unicode();
    return unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF
        && !(at > 0 && QChar::isHighSurrogate(path[at - 1].unicode()));
}

// The length of the valid UTF-8 sequence that starts at bytes[at], or 0 when there is none
// there (a stray continuation byte, an overlong form, a surrogate, a value above U+10FFFF
// or a sequence cut short).
int ValidSequenceLength(const QByteArray& bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<std::uint8_t>(bytes[i]); };
    const std::uint8_t lead = byte(at);
    if (lead < 0x80)
        return 1;
    int length = 0;
    std::uint8_t low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // overlong below
        else if (lead == 0xED)
            high = 0x9F; // surrogates above
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (int k = 2; k < length; ++k)
        if (byte(at + k) < 0x80 || byte(at + k) > 0xBF)
            return 0;
    return length;
}

} // namespace

QString PathFromNative(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        const int length = ValidSequenceLength(bytes, at);
        if (length == 0) {
            text += QChar(char16_t(EscapeBase + static_cast<std::uint8_t>(bytes[at])));
            ++at;
        } else {
            text += QString::fromUtf8(bytes.constData() + at, length);
            at += length;
        }
    }
    return text;
}

QByteArray NativePath(const QString& path)
{
    QByteArray bytes;
    bytes.reserve(path.size());
    QString text; // the run of characters since the last escaped byte
    for (qsizetype at = 0; at < path.size(); ++at) {
        if (IsEscapedByteAt(path, at)) {
            bytes += text.toUtf8();
            text.clear();
            bytes += static_cast<char>(path[at].unicode() - EscapeBase);
        } else {
            text += path[at];
        }
    }
    return bytes + text.toUtf8();
}

QString UpperCasePath(const QString& path)
{
    QString upper;
    upper.reserve(path.size());
    QString text;
    for (qsizetype at = 0; at < path.size(); ++at) {
        if (IsEscapedByteAt(path, at)) {
            upper += text.toUpper();
            text.clear();
            upper += path[at];
        } else {
            text += path[at];
        }
    }
    return upper + text.toUpper();
}

QString DisplayPath(const QString& path)
{
    QString shown;
    shown.reserve(path.size());
    for (qsizetype at = 0; at < path.size(); ++at) {
        const char16_t unit = path[at].unicode();
        int byte = -1;
        if (IsEscapedByteAt(path, at))
            byte = unit - EscapeBase;
        else if (unit < 0x20 || unit == 0x7F)
            byte = unit;
        if (byte < 0)
            shown += QChar(unit);
        else
            shown += QStringLiteral("\\x") + QString::number(byte, 16).rightJustified(2, QLatin1Char('0')).toUpper();
    }
    return shown;
}

QString AbsolutePath(const QString& path)
{
    if (path.isEmpty())
        return path;
    if (path.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(path);
    const std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
    if (!folder)
        return path; // the current folder is gone; the system resolves the name as it can
    return QDir::cleanPath(PathFromNative(QByteArray(folder.get())) + QLatin1Char('/') + path);
}
