/*
 * Generates the sign-in answer's reader, writer and hash from its table.
 */
#include "models/auth/login_model.h"

PLUMEO_DEFINE_RECORD(LoginModel, LOGIN_MODEL_FIELDS)
