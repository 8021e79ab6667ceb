#pragma once

#include <QString>

// Package information of this build: the version text ("1.4.2") and the build number
// ("17"), both taken from the CMake project.
namespace build_info {

QString version();
QString buildNumber();

// The platform name that logs and reports carry.
inline QString platformName() {
    return QStringLiteral("windows");
}

// The package name used in the crash-report release name.
inline QString packageName() {
    return QStringLiteral("tarnvale");
}

}  // namespace build_info
