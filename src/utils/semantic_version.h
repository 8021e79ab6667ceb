#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A version read by Semantic Versioning 2.0.0 rules, for precedence only: major, minor
// and patch compare as numbers, a pre-release ranks below the same version without one,
// build metadata is ignored. "1.2" reads as 1.2.0; numbers after the third are ignored.
struct SemanticVersion {
    quint64 major = 0;
    quint64 minor = 0;
    quint64 patch = 0;
    QStringList preRelease;

    // None for an empty text or one that is not a version.
    static std::optional<SemanticVersion> parse(const QString& text);

    // Negative, zero or positive as a ranks below, equal to or above b.
    static int compare(const SemanticVersion& a, const SemanticVersion& b);
};
