#include "screens/services/api/audit/audit_api_client.h"
