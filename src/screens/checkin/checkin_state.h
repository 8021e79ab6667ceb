#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include "models/service/service_category_dto.h"
#include "models/staff/staff_model.h"

// The steps after which the kiosk chooses its next screen, in this order.
enum class CheckinStep { fillName, fillBirthday, fillEmail };

// What the kiosk screens show: the service groups of the service step (or a search
// result), the staff choice ("Anyone" first), whether the services load, and the text of
// the shop's check-in QR code (empty until loaded).
struct CheckinState {
    Q_GADGET
    Q_PROPERTY(bool loadingService MEMBER loadingService)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(int serviceGroupCount READ serviceGroupCount)
public:
    QList<ServiceCategoryDTO> groupServices;
    QList<StaffModel> staffs;
    bool loadingService = false;
    QString url;

    int serviceGroupCount() const { return static_cast<int>(groupServices.size()); }

    template <typename F>
    CheckinState copyWith(F&& change) const {
        CheckinState next = *this;
        change(next);
        return next;
    }

    friend bool operator==(const CheckinState&, const CheckinState&) = default;
};
Q_DECLARE_METATYPE(CheckinState)
