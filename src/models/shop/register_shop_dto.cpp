/*
 * Expands the shop registration's field table into its record functions.
 */
#include "models/shop/register_shop_dto.h"

PLUMEO_DEFINE_RECORD(RegisterShopDTO, REGISTER_SHOP_DTO_FIELDS)
