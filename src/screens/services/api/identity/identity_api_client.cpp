#include "screens/services/api/identity/identity_api_client.h"
