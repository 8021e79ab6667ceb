#pragma once

class DioException;

namespace write_outcome {

// Whether a write that failed this way may have been stored all the same: a time-out, a
// dropped connection, a server error (5xx) or an answer that could not be read. Such a
// write is read back before it is offered again.
bool isUnknown(const DioException& error);

}  // namespace write_outcome
