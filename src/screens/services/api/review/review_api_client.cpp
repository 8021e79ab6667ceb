#include "screens/services/api/review/review_api_client.h"
