#pragma once

// A process-wide instance created at start-up. It holds nothing and does nothing.
class GoogleAuthService {
public:
    static GoogleAuthService& shared();
    void init() {}

private:
    GoogleAuthService() = default;
};
