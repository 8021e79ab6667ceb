#include "screens/services/api/auth/auth_api_client.h"
