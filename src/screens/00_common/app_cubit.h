#pragma once

#include <QtQml/qqmlregistration.h>

#include "base/cubit_mixin.h"
#include "screens/00_common/app_state.h"

// The application-wide holder of the selected tab, provided at the root for the run.
class AppCubit : public CubitMixin<AppState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(AppState state READ state NOTIFY stateChanged)
public:
    explicit AppCubit(QObject* parent = nullptr);

    Q_INVOKABLE void onChangeNav(AppBottomBarEnum tab);
    // Back to the calendar tab (sign-out).
    Q_INVOKABLE void reset();
};
