#pragma once

#include <QCoro/QCoroTask>

#include "core/network/dio_exception.h"
#include "core/network/dio_response.h"
#include "core/network/request_options.h"

// One step of the HTTP client's pipeline. Requests pass the interceptors in order before
// they are sent, answers and failures in the same order after.
class Interceptor {
public:
    virtual ~Interceptor() = default;

    // May change the request (headers) before it is sent.
    virtual void onRequest(RequestOptions& options) { (void)options; }
    // Sees every answer with a status from 200 to 299.
    virtual void onResponse(const DioResponse& response) { (void)response; }
    // Sees every failure. Returning a response resolves the request with it (the later
    // interceptors do not see the failure); throwing passes a failure on: the same one,
    // or another that replaces it.
    virtual QCoro::Task<DioResponse> onError(DioException error) { throw error; }
};
