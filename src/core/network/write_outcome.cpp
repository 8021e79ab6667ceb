/*
 * Sorts a failed write by its exception type: time-outs, connection errors and unknown failures
 * count as undecided, a bad certificate or a cancel as not stored.
 */
#include "core/network/write_outcome.h"

#include "core/network/dio_exception.h"

namespace write_outcome {

bool isUnknown(const DioException& error) {
    switch (error.type()) {
        case DioExceptionType::connectionTimeout:
        case DioExceptionType::sendTimeout:
        case DioExceptionType::receiveTimeout:
        case DioExceptionType::connectionError:
        case DioExceptionType::unknown:
            return true;
        case DioExceptionType::badResponse:
            // An answer without a status counts as 0 and gives false; 503 gives true, 409 false.
            return error.statusCode().value_or(0) >= 500;
        case DioExceptionType::badCertificate:
        case DioExceptionType::cancel:
            break;
    }
    return false;
}

}  // namespace write_outcome
