/*
 * Turns a stored service into the form's texts and the texts back into a service to send. textsOf
 * fills the fields; while the user edits, isUnchanged and checkStaffProvide compare the form with
 * its starting point; readValues then parses the texts into Values, which addBody or updateBody
 * copy into a service. The functions keep no state, so each result depends on the arguments alone.
 * The display functions also serve to recognise an untouched field, so a change to their format
 * affects both filling and comparing.
 */
#include "screens/settings/services/service_detail/service_form_rules.h"

#include <QSet>
#include <cmath>

#include "utils/formatters/usd_cents_price_formatter.h"

namespace service_form {

QString priceText(std::optional<double> cost) {
    // NaN and infinity count as no cost. Zero is a cost and goes on to the formatter, whereas
    // timeText shows zero as empty.
    if (!cost || !std::isfinite(*cost)) {
        return {};
    }
    // Whole cents, so that a stored 25.4 shows as typed ("$25.40") and a whole price
    // without a point.
    const double cents = std::round(*cost * 100.0);
    // The remainder is exact because cents is already rounded: 25.4 becomes 2540 with remainder
    // 40, so two decimals; 1250 becomes 125000 with remainder 0, so none.
    const bool whole = std::fmod(cents, 100.0) == 0.0;
    const QString amount = QString::number(cents / 100.0, 'f', whole ? 0 : 2);
    return USDCentsPriceFormatter::usdPriceFormat(amount).value_or(QString());
}

QString timeText(std::optional<double> minutes) {
    if (!minutes || !std::isfinite(*minutes) || *minutes <= 0) {
        return {};
    }
    return QString::number(static_cast<qint64>(std::floor(*minutes)));
}

QString bufferText(std::optional<int> minutes) {
    return minutes && *minutes > 0 ? QString::number(*minutes) : QString();
}

// The whole text must be a number that fits an int: "45" gives 45, but "45 min" gives 0. Callers
// cannot tell a typed 0 from unreadable text.
int wholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

double priceValue(const QString& text) {
    QString digits = text;
    digits.remove(QLatin1Char('$')).remove(QLatin1Char(','));
    bool ok = false;
    const double value = digits.trimmed().toDouble(&ok);
    // Money is kept to whole cents.
    return ok && std::isfinite(value) ? std::round(value * 100.0) / 100.0 : 0.0;
}

QString minutesInput(const QString& text) {
    QString out;
    for (const QChar c : text) {
        // isDigit also accepts the digits of other scripts; the limit of 128 leaves 0 to 9. Digits
        // after the fourth are dropped, so "12a345" gives "1234".
        if (c.isDigit() && c.unicode() < 128 && out.size() < 4) {
            out.append(c);
        }
    }
    return out;
}

namespace {

// Folds a missing service and missing metadata into one default value, so callers test only the
// single fields.
ProductMetadata metadataOf(const std::optional<ServiceModel>& service) {
    return service && service->metadata ? *service->metadata : ProductMetadata{};
}

}  // namespace

Texts textsOf(const std::optional<ServiceModel>& service) {
    if (!service) {
        return {};
    }
    const ProductMetadata m = metadataOf(service);
    // The order must follow the members of Texts: all five are strings, so a swap would still
    // compile.
    return Texts{service->name.value_or(QString()), service->description.value_or(QString()),
                 priceText(m.cost), timeText(m.time), bufferText(m.bufferTime)};
}

QStringList categoryIds(const QList<ServiceCategoryDTO>& categories) {
    QStringList ids;
    for (const ServiceCategoryDTO& c : categories) {
        if (c.id) {
            ids.append(*c.id);
        }
    }
    return ids;
}

// The price is compared as displayed, so a stored 25.404 matches "$25.40". The time is compared as
// whole minutes: a stored 45.9 matches "45", and an empty field matches a stored 0.
bool isUnchanged(const Texts& texts, const QList<ServiceCategoryDTO>& selected,
                 bool showApproximate, const std::optional<ServiceModel>& stored) {
    const ProductMetadata m = metadataOf(stored);
    const QString storedName = stored ? stored->name.value_or(QString()) : QString();
    const QString storedDescription = stored ? stored->description.value_or(QString()) : QString();
    const qint64 storedTime =
        m.time && std::isfinite(*m.time) ? static_cast<qint64>(std::floor(*m.time)) : 0;
    QStringList selectedIds;
    for (const ServiceCategoryDTO& c : selected) {
        // A category without an id stays in as an empty text, unlike in categoryIds, so selecting
        // one still counts as a change. Order counts too: a, b differs from b, a.
        selectedIds.append(c.id.value_or(QString()));
    }
    const QStringList storedIds =
        stored ? stored->catalogIds.value_or(QStringList()) : QStringList();
    return texts.name == storedName && texts.description == storedDescription &&
           texts.price == priceText(m.cost) && wholeNumber(texts.time) == storedTime &&
           m.bufferTime.value_or(0) == wholeNumber(texts.buffer) && selectedIds == storedIds &&
           showApproximate == m.showApproximate.value_or(false);
}

bool checkStaffProvide(const std::optional<QList<StaffProvide>>& provides,
                       const QList<StaffProvide>& initial, bool askedForStaff) {
    if (!provides || provides->isEmpty()) {
        return false;
    }
    const bool anyTicked = std::any_of(provides->cbegin(), provides->cend(),
                                       [](const StaffProvide& p) { return p.isProvide; });
    // When the page was opened to ask for staff, one tick is enough, even if nothing differs from
    // the initial list.
    if (askedForStaff && anyTicked) {
        return true;
    }
    if (!anyTicked) {
        return false;
    }
    // Compares position by position through StaffProvide's equality, so other edits to a member's
    // record do not count.
    return *provides != initial;
}

QStringList tickedIds(const QList<StaffProvide>& provides) {
    QStringList ids;
    for (const StaffProvide& p : provides) {
        if (p.isProvide && p.staff.id) {
            ids.append(*p.staff.id);
        }
    }
    return ids;
}

Values readValues(const Texts& texts, const QList<ServiceCategoryDTO>& selected,
                  bool showApproximate, const std::optional<ServiceModel>& stored) {
    const ProductMetadata m = metadataOf(stored);
    Values v;
    v.name = texts.name;
    v.description = texts.description;
    // A stored 25.404 shows as "$25.40". While that text stands, the price stays absent and
    // updateBody keeps 25.404; parsing it would store 25.4. With no stored cost the field is
    // always parsed, and an empty one gives 0.
    const bool priceAsStored = stored && m.cost && texts.price == priceText(m.cost);
    if (!priceAsStored) {
        v.price = priceValue(texts.price);
    }
    const bool timeAsStored = stored && m.time && texts.time == timeText(m.time);
    if (!timeAsStored) {
        v.time = wholeNumber(texts.time);
    }
    // The buffer is stored in whole minutes, so its display loses nothing and it needs no such
    // check.
    v.buffer = wholeNumber(texts.buffer);
    v.categoryIds = categoryIds(selected);
    v.showApproximate = showApproximate;
    return v;
}

ServiceModel addBody(const Values& values, const QStringList& providerIds,
                     const std::optional<QString>& image) {
    ProductMetadata m;
    m.time = values.time.value_or(0);
    m.cost = values.price.value_or(0);
    m.bufferTime = values.buffer.value_or(0);
    m.image = image;
    m.showApproximate = values.showApproximate;
    ServiceModel s;
    s.name = values.name;
    s.providerIds = providerIds;
    s.metadata = m;
    s.catalogIds = values.categoryIds;
    s.description = values.description;
    return s;
}

ServiceModel updateBody(const ServiceModel& stored, const std::optional<Values>& values,
                        bool showApproximate, const QList<StaffProvide>& provides,
                        const std::optional<QString>& image) {
    // Starts from a copy, so whatever is not assigned below goes back as stored.
    ServiceModel s = stored;
    ProductMetadata m = stored.metadata.value_or(ProductMetadata{});
    if (values) {
        if (values->time) {
            m.time = *values->time;
        }
        if (values->price) {
            m.cost = *values->price;
        }
        if (values->buffer) {
            m.bufferTime = *values->buffer;
        }
        s.name = values->name;
        s.description = values->description;
        s.catalogIds = values->categoryIds;
    }
    // An absent image replaces the stored one with an empty text, so a caller that keeps the
    // picture has to pass it in.
    m.image = image.value_or(QString());
    // Taken from the parameter and not from the values, so the flag is written even when there are
    // none.
    m.showApproximate = showApproximate;
    s.metadata = m;
    // Members that the form does not list (archived ones) keep providing the service.
    QSet<QString> listed;
    for (const StaffProvide& p : provides) {
        listed.insert(p.id());
    }
    QStringList ids = tickedIds(provides);
    for (const QString& id : stored.providerIds.value_or(QStringList())) {
        // With a ticked, b unticked and stored ids a, b, x, the result is a, x: b is listed, so
        // its missing tick removes it, while x is carried over. The second test keeps an id from
        // being added twice.
        if (!listed.contains(id) && !ids.contains(id)) {
            ids.append(id);
        }
    }
    s.providerIds = ids;
    return s;
}

QString categoryLabel(const std::optional<QString>& catalogName) {
    const QString name = catalogName.value_or(QString());
    // Matches anywhere in the name and in any case, so "My Default list" is relabelled too. An
    // absent name gives an empty label.
    return name.contains(QLatin1String("default"), Qt::CaseInsensitive)
               ? QStringLiteral("All services")
               : name;
}

}  // namespace service_form
