/*
 * Serves a body from memory and refuses to move back in it.
 */
#include "core/network/one_shot_body.h"

#include <algorithm>
#include <cstring>

OneShotBody::OneShotBody(QByteArray data, QObject* parent)
    : QIODevice(parent), m_data(std::move(data)) {
    // Unbuffered stops QIODevice from reading ahead into a buffer of its own.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool OneShotBody::seek(qint64 pos) {
    // With 10 of 30 bytes read, targets 10 to 30 pass and 9 is refused.
    if (pos < this->pos() || pos > m_data.size()) {
        return false;
    }
    return QIODevice::seek(pos);
}

qint64 OneShotBody::readData(char* data, qint64 maxSize) {
    const qint64 at = pos();
    const qint64 count = std::min<qint64>(maxSize, m_data.size() - at);
    if (count <= 0) {
        return 0;
    }
    std::memcpy(data, m_data.constData() + at, static_cast<size_t>(count));
    return count;
}

qint64 OneShotBody::writeData(const char*, qint64) {
    return -1;
}
