#include "screens/services/api/notification/notification_client.h"
