#pragma once

class LocalRouter;
class LocalStore;

// The tenant settings under the authentication API, per shop ("X-Tenant-Id"): blacklist,
// social links, the check-in QR code text, point ratios, the reward rule and the booking
// site's alias.
void registerAuthSettingsRoutes(LocalRouter& router, LocalStore& store);
