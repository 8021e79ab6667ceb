// libFuzzer entry point: arbitrary bytes, read as JSON, through every record reader.
#include <cstddef>
#include <cstdint>

#include "record_readers_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    record_fuzz::readAll(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
