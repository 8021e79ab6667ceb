/*
 * Defines the service records' functions from their field tables, plus the rules that the tables
 * do not express: the device copy of a service, the label check and the position of a category.
 */
#include "models/service/product_metadata.h"
#include "models/service/service_category_dto.h"
#include "models/service/service_model.h"
#include "models/service/update_service_dto.h"

PLUMEO_DEFINE_RECORD(ProductMetadata, PRODUCT_METADATA_FIELDS)
PLUMEO_DEFINE_RECORD(ServiceModel, SERVICE_MODEL_FIELDS)
PLUMEO_DEFINE_RECORD(ServiceCategoryDTO, SERVICE_CATEGORY_DTO_FIELDS)
PLUMEO_DEFINE_TO_JSON(UpdateServiceDTO, UPDATE_SERVICE_DTO_FIELDS)

QJsonObject ServiceModel::toLocalJson() const {
    QJsonObject out;
    SERVICE_MODEL_FIELDS(PLUMEO_FIELD_WRITE_ALL)
    if (provider) {
        // `insert` replaces a value already under this key, so it has to come after the table's
        // writes to leave the provider's local form in place.
        out.insert(QStringLiteral("provider"), provider->toLocalJson());
    }
    return out;
}

bool operator==(const ServiceModel& a, const ServiceModel& b) {
    return true SERVICE_MODEL_FIELDS(PLUMEO_FIELD_EQUAL);
}

bool operator==(const ServiceCategoryDTO& a, const ServiceCategoryDTO& b) {
    return true SERVICE_CATEGORY_DTO_FIELDS(PLUMEO_FIELD_EQUAL);
}

bool ServiceModel::labelIsValid() const {
    if (!label || label->isEmpty()) {
        return false;
    }
    const QString lower = label->toLower();
    // Only case is forgiven: "Anyone" passes, "anyone " with a trailing space does not.
    return lower == QLatin1String("none") || lower == QLatin1String("anyone") ||
           lower == QLatin1String("requested");
}

int ServiceCategoryDTO::categoryPosition() const {
    if (!id || id->isEmpty()) {
        return -1;
    }
    if (!products || products->isEmpty()) {
        return 0;
    }
    const auto& catalogs = products->first().catalogs;
    if (!catalogs || catalogs->isEmpty() || !catalogs->first().isObject()) {
        return 0;
    }
    const QJsonValue position = catalogs->first().toObject().value(QStringLiteral("position"));
    if (!position.isDouble()) {
        return 0;
    }
    const double value = position.toDouble();
    // Converting a double outside the range of `int` is undefined, so the range is tested before
    // the cast: 3.0 gives 3, while 2.5 and 3000000000 give 0.
    if (value != std::trunc(value) || value > std::numeric_limits<int>::max() ||
        value < std::numeric_limits<int>::min()) {
        return 0;
    }
    return static_cast<int>(value);
}
