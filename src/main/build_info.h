#pragma once

#include <QString>
#include <QSysInfo>

// Package information of this build: the version text ("1.4.2") and the build number
// ("17"), both taken from the CMake project.
namespace build_info {

QString version();
QString buildNumber();

// The name of the operating system this runs on, as logs and reports carry it:
// "windows", "macos", "android", "ios", and "linux" for every Linux distribution.
inline QString platformName() {
    const QString product = QSysInfo::productType();
    if (QSysInfo::kernelType() == QLatin1String("linux") && product != QLatin1String("android")) {
        return QStringLiteral("linux");
    }
    return product;
}

// The package name used in the crash-report release name.
inline QString packageName() {
    return QStringLiteral("tarnvale");
}

}  // namespace build_info
