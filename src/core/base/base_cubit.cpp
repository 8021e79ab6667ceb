/*
 * Carries out the one-way change from open to closed.
 */
#include "core/base/base_cubit.h"

BaseCubit::BaseCubit(QObject* parent) : QObject(parent) {}

BaseCubit::~BaseCubit() = default;

void BaseCubit::close() {
    if (m_closed) {
        return;
    }
    // Set before the hook and the signal, so a close() called from either returns at once.
    m_closed = true;
    onClose();
    Q_EMIT closed();
}
