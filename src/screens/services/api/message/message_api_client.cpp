#include "screens/services/api/message/message_api_client.h"
