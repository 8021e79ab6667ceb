/*
 * Builds the staff record's JSON reader and writer from its field table and lists the keys that
 * table leaves out.
 */
#include "models/pos/mapping_external_data.h"

PLUMEO_DEFINE_FROM_JSON(MappingExternalData, MAPPING_EXTERNAL_DATA_FIELDS)
PLUMEO_DEFINE_TO_JSON(MappingExternalData, MAPPING_EXTERNAL_DATA_FIELDS)

const QStringList& MappingExternalData::droppedKeys() {
    // Built on the first call and then shared, so the returned reference stays valid.
    static const QStringList keys{
        QStringLiteral("passcode"),       QStringLiteral("password"),
        QStringLiteral("resetKey"),       QStringLiteral("accountNo"),
        QStringLiteral("licenseNo"),      QStringLiteral("routingNo"),
        QStringLiteral("activationKey"),  QStringLiteral("nameOnAccount"),
        QStringLiteral("socialSecurity"), QStringLiteral("driverLicenseNo"),
    };
    return keys;
}
