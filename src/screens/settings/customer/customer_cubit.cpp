#include "screens/settings/customer/customer_cubit.h"

CustomerCubit::CustomerCubit(QObject* parent)
    : CubitMixin<CustomerListState>(CustomerListState{}, parent) {}

void CustomerCubit::reset() {
    emit(CustomerListState{});
}
