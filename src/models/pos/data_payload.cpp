/*
 * Expands the bill-line field table into its JSON reader and writer.
 */
#include "models/pos/data_payload.h"

PLUMEO_DEFINE_FROM_JSON(DataPayload, DATA_PAYLOAD_FIELDS)
PLUMEO_DEFINE_TO_JSON(DataPayload, DATA_PAYLOAD_FIELDS)
