#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace bench {

// What a benchmark sets before its QGuiApplication: the offscreen platform with the
// software renderer, and a temporary home for settings and data, removed at the end.
class OffscreenHome {
public:
    OffscreenHome() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
    }

    QString filePath(const QString& name) const { return m_home.filePath(name); }

private:
    QTemporaryDir m_home;
};

}  // namespace bench
