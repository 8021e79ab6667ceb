#include "screens/checkin/checkin_cubit.h"

CheckinCubit::CheckinCubit(QObject* parent) : CubitMixin<CheckinState>(CheckinState{}, parent) {}

void CheckinCubit::clearServiceOfOldSession() {
    emit(CheckinState{});
}
