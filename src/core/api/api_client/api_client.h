#pragma once

// The client of the salon API. It has no operations and keeps neither an HTTP client nor
// a base URL (Config::baseSalonUrl() is read when it is made and dropped).
class ApiClient {
public:
    ApiClient();
};
