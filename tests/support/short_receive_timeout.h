#pragma once

#include <chrono>

#include "core/network/dio_client.h"

// Shortens the shared client's receive time-out for one test, so that a slow answer of
// the stand-in is a time-out; the base time-out is back when it goes out of scope.
class ShortReceiveTimeout {
public:
    explicit ShortReceiveTimeout(std::chrono::milliseconds timeout)
        : m_base(DioClient::shared()->options().receiveTimeout) {
        DioClient::shared()->setReceiveTimeout(timeout);
    }
    ~ShortReceiveTimeout() { DioClient::shared()->setReceiveTimeout(m_base); }
    ShortReceiveTimeout(const ShortReceiveTimeout&) = delete;
    ShortReceiveTimeout& operator=(const ShortReceiveTimeout&) = delete;

private:
    std::chrono::milliseconds m_base;
};
