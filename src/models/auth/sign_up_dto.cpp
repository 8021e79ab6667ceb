/*
 * Generates the sign-up record's reader, writer and hash from its table.
 */
#include "models/auth/sign_up_dto.h"

PLUMEO_DEFINE_RECORD(SignUpDTO, SIGN_UP_DTO_FIELDS)
