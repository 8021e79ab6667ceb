#include "screens/services/api/pos/pos_client.h"
