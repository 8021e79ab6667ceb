#pragma once

#include <stdexcept>
#include <string>

// A reply whose decoded value is none (a JSON content type with an empty body, or the
// JSON null) where an envelope was expected. Not an HTTP-layer failure.
class NullValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A path parameter that would change which resource is addressed ("." or "..").
class InvalidPathParameter : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
