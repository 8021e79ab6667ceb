#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

#include "app/app_state.h"
#include "app/app_version.h"
#include "core/base/cubit_mixin.h"

// The application-wide holder of the selected tab and of the once-a-day check for a
// newer published version. Provided at the root for the whole run.
class AppCubit : public CubitMixin<AppState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(AppState state READ state NOTIFY stateChanged)
public:
    // Where the latest published version comes from (the permission gateway).
    using LatestVersionSource = std::function<QCoro::Task<std::optional<AppVersion>>()>;

    explicit AppCubit(QObject* parent = nullptr);

    // The root holder, through the application's navigator; throws std::logic_error
    // before the view tree exists.
    static AppCubit& ins();

    Q_INVOKABLE void onChangeNav(AppBottomBarEnum tab);
    // Back to the calendar tab (sign-out).
    Q_INVOKABLE void reset();

    // The version check: at most one update dialog per calendar day.
    QCoro::Task<> getAppVersion();
    // optional when the installed version ranks below the latest; throws
    // std::invalid_argument for texts that are not versions.
    static AppVersionUpdateType checkAppVersion(const QString& installed, const AppVersion& latest);

    // The push-token hooks do nothing on the desktop.
    QCoro::Task<> checkFcmToken();
    QCoro::Task<> forceUpdateFcm();

    void setLatestVersionSource(LatestVersionSource source) { m_latestVersion = std::move(source); }

private:
    QCoro::Task<> checkUpdate(AppVersion latest);

    LatestVersionSource m_latestVersion;
};
