#pragma once

#include <array>

// The four ways a write's answer is lost that the write-once tests try: a server error or
// a time-out after the stand-in stored the write, a connection dropped before or after.
struct LostAnswer {
    const char* name;
    int status;   // the answer's status, 0 for the route's own
    int delayMs;  // how late the answer comes
    bool drop;    // the connection is closed instead of answered
    bool stored;  // the stand-in stores the write first
};

inline constexpr std::array<LostAnswer, 4> kLostAnswers{{
    {"500 after the store", 500, 0, false, true},
    {"time-out after the store", 0, 3000, false, true},
    {"dropped before the store", 0, 0, true, false},
    {"dropped after the store", 0, 0, true, true},
}};
