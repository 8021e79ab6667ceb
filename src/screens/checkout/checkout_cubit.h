#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "models/service/service_model.h"
#include "models/staff/staff_model.h"
#include "screens/checkout/checkout_state.h"
#include "screens/checkout/checkout_write_queue.h"

// The checkout of one appointment: loads the record with the customer, the visit record
// and the lists offered for lines, edits it locally and moves its status on the server
// (new -> payment -> close, and close -> open by "Reopen").
//
// Money is held in cents. Every write of one checkout goes through one ordered queue; a
// status change ("GO TO PAYMENTS", the completion, "Reopen") is ignored while another
// runs, and nothing is written after the checkout closed except a reopen.
class CheckoutCubit : public CubitMixin<CheckoutState> {
    Q_OBJECT
public:
    static inline const QString kPaymentFailed =
        QStringLiteral("Payment failed, please try again!");
    static inline const QString kPartNotSaved = QStringLiteral("Part payment was not saved");
    static inline const QString kPaymentNotStarted =
        QStringLiteral("Could not go to payments, please try again!");

    // Starts loading the checkout of `appointmentId` at once.
    explicit CheckoutCubit(QString appointmentId, QObject* parent = nullptr);

    const QString& appointmentId() const { return m_appointmentId; }
    // The services offered by "ADD SERVICE" and the staff offered for each line.
    const QList<ServiceModel>& services() const { return m_services; }
    const QList<StaffModel>& staffs() const { return m_staffs; }
    // A status change is being sent.
    bool isStatusBusy() const { return m_statusBusy; }

    QCoro::Task<> checkout();

    void onSelectService(const ServiceModel& service);
    void onRemoveService(const QString& lineId);
    // A typed price becomes the line's cost and final price; its discount is cleared.
    void onChangePrice(const QString& lineId, Money price);
    void onChangeStaff(const StaffModel& staff, const QString& lineId);
    // Applies a discount to the line's cost, or clears it (none).
    void onApplyDiscount(std::optional<LineDiscount> discount, const QString& lineId);
    // The redeemed points and their amount, cut to the lines' total.
    void onChangePointDiscount(int points, Money amount);
    // Shows the customer and makes them the checkout's customer (the visit record is
    // read again for them).
    QCoro::Task<> onAddCustomer(CustomerModel customer);
    void onRemoveCustomer();
    void updatePoint(int points);

    QCoro::Task<bool> goToPaymentCompleted();
    // Keeps the parts and tip in the state at once and sends them; gives the record sent,
    // or none when the write failed to reach the service.
    QCoro::Task<std::optional<CheckoutDTO>> onUpdatePartPayment(QList<PartPayment> parts,
                                                                Money tip);
    QCoro::Task<bool> onPaymentCompleted(QList<PartPayment> parts, Money tip);
    QCoro::Task<std::optional<CheckoutDTO>> reopenCheckout();

private:
    // Replaces one line through `edit` (nothing without a record or a line of that id).
    template <typename F>
    void editLine(const QString& lineId, F&& edit);
    // Emits the record with new lines, the points discount re-capped to their total.
    void emitLines(QList<ProductCheckoutDTO> lines,
                   std::optional<QHash<QString, LineDiscount>> discounts);
    QCoro::Task<> reloadVisit(QString customerId);
    QCoro::Task<bool> sendStatusPayment(CheckoutDTO record);
    // The checkout as the server holds it, when it is started and its status is `status`.
    QCoro::Task<std::optional<CheckoutDTO>> readBackWithStatus(QString status);

    QString m_appointmentId;
    QList<ServiceModel> m_services;
    QList<StaffModel> m_staffs;
    CheckoutWriteQueue* m_writes;
    bool m_statusBusy = false;
    // The amount the points are worth, kept so that a cap lifts when lines grow again.
    Money m_requestedPointsDiscount;
};
