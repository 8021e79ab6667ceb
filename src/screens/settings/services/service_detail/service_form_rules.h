#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "models/service/service_category_dto.h"
#include "models/service/service_model.h"
#include "screens/settings/services/service_detail/staff_provide.h"

// The pure rules of the service form: how stored values show in its fields, whether the
// form differs from the stored service, and the bodies it sends.
namespace service_form {

// The five texts of the form.
struct Texts {
    QString name;
    QString description;
    QString price;
    QString time;
    QString buffer;
};

// "$" and the dollars grouped with ",", with the cents when there are any (1250 ->
// "$1,250", 25.4 -> "$25.40"); empty without a cost.
QString priceText(std::optional<double> cost);
// Whole minutes rounded down; empty for none or zero.
QString timeText(std::optional<double> minutes);
QString bufferText(std::optional<int> minutes);
// The text read as a whole number; 0 when it is not one.
int wholeNumber(const QString& text);
// The price text read as dollars and cents after removing "$" and ","; 0 when empty or
// no number.
double priceValue(const QString& text);
// Digits only, at most four.
QString minutesInput(const QString& text);

// The texts the form starts with for a service (none: a new form).
Texts textsOf(const std::optional<ServiceModel>& service);

// The ids of the categories, in order, those without an id left out.
QStringList categoryIds(const QList<ServiceCategoryDTO>& categories);

// Whether the form shows what is stored (every stored value absent for none).
bool isUnchanged(const Texts& texts, const QList<ServiceCategoryDTO>& selected,
                 bool showApproximate, const std::optional<ServiceModel>& stored);

// Whether the staff page may save.
bool checkStaffProvide(const std::optional<QList<StaffProvide>>& provides,
                       const QList<StaffProvide>& initial, bool askedForStaff);

// The ids of the ticked members, in list order.
QStringList tickedIds(const QList<StaffProvide>& provides);

// The values Save read from the form. A price or time that is absent keeps the stored
// value on an update.
struct Values {
    QString name;
    QString description;
    std::optional<double> price;
    std::optional<double> time;
    std::optional<int> buffer;
    QStringList categoryIds;
    bool showApproximate = false;
};

// Reads the form. A price or time field that still shows the stored value's display form
// is left absent, so a stored 25.40 or 45.9 is sent unchanged.
Values readValues(const Texts& texts, const QList<ServiceCategoryDTO>& selected,
                  bool showApproximate, const std::optional<ServiceModel>& stored);

// A new service.
ServiceModel addBody(const Values& values, const QStringList& providerIds,
                     const std::optional<QString>& image);

// The stored service with the new values (none: only the picture, the approx flag and the
// ticks change). Stored provider ids of members not listed on the form are kept.
ServiceModel updateBody(const ServiceModel& stored, const std::optional<Values>& values,
                        bool showApproximate, const QList<StaffProvide>& provides,
                        const std::optional<QString>& image);

// The category label of the service page header: "All services" for a default category.
QString categoryLabel(const std::optional<QString>& catalogName);

}  // namespace service_form
