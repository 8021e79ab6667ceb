#include "screens/notification/notification_cubit.h"

NotificationCubit::NotificationCubit(QObject* parent)
    : CubitMixin<NotificationState>(NotificationState{}, parent) {}

void NotificationCubit::reset() {
    emit(NotificationState{});
}
