/*
 * Reads version texts leniently and orders them by Semantic Versioning precedence. parse fills
 * three numbers and splits the pre-release part at its dots; compare weighs the numbers first and
 * turns to those identifiers, pair by pair, only when the numbers are equal.
 */
#include "utils/semantic_version.h"

#include <QRegularExpression>

namespace {

int compareIdentifiers(const QString& a, const QString& b) {
    bool aNumeric = false;
    bool bNumeric = false;
    const quint64 an = a.toULongLong(&aNumeric);
    const quint64 bn = b.toULongLong(&bNumeric);
    if (aNumeric && bNumeric) {
        // Compared as numbers, 2 ranks below 11; as text it would rank above.
        return an < bn ? -1 : (an > bn ? 1 : 0);
    }
    if (aNumeric != bNumeric) {
        return aNumeric ? -1 : 1;  // numeric identifiers rank below alphanumeric ones
    }
    return QString::compare(a, b, Qt::CaseSensitive) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace

std::optional<SemanticVersion> SemanticVersion::parse(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^v?(\d+)(?:\.(\d+))?(?:\.(\d+))?(?:\.\d+)*(?:-([0-9A-Za-z.-]+))?(?:\+[0-9A-Za-z.-]+)?$)"));
    const QRegularExpressionMatch m = pattern.match(text.trimmed());
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    SemanticVersion v;
    v.major = m.captured(1).toULongLong();
    v.minor = m.captured(2).isEmpty() ? 0 : m.captured(2).toULongLong();
    v.patch = m.captured(3).isEmpty() ? 0 : m.captured(3).toULongLong();
    if (!m.captured(4).isEmpty()) {
        v.preRelease = m.captured(4).split(QLatin1Char('.'));
    }
    return v;
}

int SemanticVersion::compare(const SemanticVersion& a, const SemanticVersion& b) {
    for (const auto& [x, y] :
         {std::pair{a.major, b.major}, std::pair{a.minor, b.minor}, std::pair{a.patch, b.patch}}) {
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    if (a.preRelease.isEmpty() || b.preRelease.isEmpty()) {
        if (a.preRelease.isEmpty() == b.preRelease.isEmpty()) {
            return 0;
        }
        // A release outranks its own pre-releases: 1.0.0-beta is below 1.0.0.
        return a.preRelease.isEmpty() ? 1 : -1;
    }
    const qsizetype n = std::min(a.preRelease.size(), b.preRelease.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (const int c = compareIdentifiers(a.preRelease.at(i), b.preRelease.at(i)); c != 0) {
            return c;
        }
    }
    if (a.preRelease.size() == b.preRelease.size()) {
        return 0;
    }
    // With all shared identifiers equal, the longer list ranks higher: alpha is below alpha.1.
    return a.preRelease.size() < b.preRelease.size() ? -1 : 1;
}
