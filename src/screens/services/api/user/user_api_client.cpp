#include "screens/services/api/user/user_api_client.h"
