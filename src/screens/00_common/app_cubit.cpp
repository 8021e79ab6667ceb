/*
 * Keeps the selected tab as one state value, replaced whole on each change.
 */
#include "screens/00_common/app_cubit.h"

AppCubit::AppCubit(QObject* parent) : CubitMixin<AppState>(AppState{}, parent) {}

void AppCubit::onChangeNav(AppBottomBarEnum tab) {
    emit(AppState{tab});
}

void AppCubit::reset() {
    emit(AppState{AppBottomBarEnum::calendar});
}
