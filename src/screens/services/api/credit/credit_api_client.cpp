#include "screens/services/api/credit/credit_api_client.h"
