#include "screens/services/api/permission/permission_client.h"
