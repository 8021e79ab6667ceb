/*
 * Construction only performs a settings lookup; the object holds no state afterwards.
 */
#include "core/api/api_client/api_client.h"

#include "constants/config.h"

ApiClient::ApiClient() {
    (void)Config::baseSalonUrl();
}
