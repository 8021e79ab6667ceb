#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QSet>
#include <QVariantList>

#include "core/base/base_cubit.h"
#include "core/events/event_bus.h"
#include "screens/appointment_detail/apt_activities_cubit.h"
#include "screens/checkout/checkout_cubit.h"
#include "screens/checkout/checkout_page_argument.h"
#include "screens/checkout/convert_points_to_discount_cubit.h"
#include "screens/checkout/discount_dialog_model.h"
#include "screens/checkout/payment_page_model.h"
#include "utils/formatters/input_formatter.h"

// The checkout screen of one appointment: the detail page (customer, lines with their
// staff, the points row, the subtotal) and the payment page, the line editor with its
// keypad, and the status changes it tells the calendar about.
class CheckoutPageModel : public BaseCubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the checkout route or the calendar's side panel")
    Q_PROPERTY(int pageIndex READ pageIndex NOTIFY pageChanged)
    Q_PROPERTY(PaymentPageModel* payment READ payment NOTIFY pageChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool hasRecord READ hasRecord NOTIFY changed)
    Q_PROPERTY(bool isCompleted READ isCompleted NOTIFY changed)
    Q_PROPERTY(QString ticketText READ ticketText NOTIFY changed)
    Q_PROPERTY(bool hasCustomer READ hasCustomer NOTIFY changed)
    Q_PROPERTY(QVariantMap customer READ customer NOTIFY changed)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY changed)
    Q_PROPERTY(QString expandedLineId READ expandedLineId NOTIFY changed)
    Q_PROPERTY(QVariantMap expandedLine READ expandedLine NOTIFY changed)
    Q_PROPERTY(TextEditingController* keypadController READ keypadController CONSTANT)
    Q_PROPERTY(InputFormatter* priceFormatter READ priceFormatter CONSTANT)
    Q_PROPERTY(QString subtotalText READ subtotalText NOTIFY changed)
    Q_PROPERTY(bool pointsRowVisible READ pointsRowVisible NOTIFY changed)
    Q_PROPERTY(QString pointsRowText READ pointsRowText NOTIFY changed)
    Q_PROPERTY(QString pointsAmountText READ pointsAmountText NOTIFY changed)
    Q_PROPERTY(bool pointsApplied READ pointsApplied NOTIFY changed)
    Q_PROPERTY(QVariantList summaryRows READ summaryRows NOTIFY changed)
    Q_PROPERTY(QString createdText READ createdText NOTIFY changed)
    Q_PROPERTY(QString sourceText READ sourceText NOTIFY changed)
    Q_PROPERTY(bool historyExpanded READ historyExpanded NOTIFY changed)
    Q_PROPERTY(AptActivitiesCubit* activities READ activities NOTIFY changed)
public:
    static inline const QString kNotLoaded = QStringLiteral("Checkout could not be loaded");

    explicit CheckoutPageModel(CheckoutPageArgument argument, QObject* parent = nullptr);

    // Another appointment in the same panel starts a fresh checkout on the first page.
    void setArgument(CheckoutPageArgument argument);
    CheckoutCubit* cubit() const { return m_cubit; }
    ConvertPointsToDiscountCubit* points();

    int pageIndex() const { return m_payment ? 1 : 0; }
    PaymentPageModel* payment() const { return m_payment; }
    bool isLoading() const { return m_cubit->state().isLoading; }
    bool hasRecord() const { return m_cubit->state().checkout.has_value(); }
    bool isCompleted() const { return m_cubit->state().isCompletedPayment(); }
    // "Ticket #" and the number padded to three digits.
    QString ticketText() const;
    bool hasCustomer() const { return m_cubit->state().customer.has_value(); }
    // The paid ticket's activity section: the booking's creation, then its history once
    // opened.
    QString createdText() const;
    QString sourceText() const;
    bool historyExpanded() const { return m_activities != nullptr; }
    AptActivitiesCubit* activities() const { return m_activities; }
    Q_INVOKABLE void expandHistory();
    // {name, phone, email, points, lastVisit, note, avatar}.
    QVariantMap customer() const;
    // Each line as {id, name, priceText, staffName, staffAvatar, discountText, open}.
    QVariantList lines() const;
    const QString& expandedLineId() const { return m_expandedLineId; }
    QVariantMap expandedLine() const;
    TextEditingController* keypadController() const { return m_keypad; }
    InputFormatter* priceFormatter() const { return m_priceFormatter; }
    QString subtotalText() const;
    bool pointsRowVisible() const;
    QString pointsRowText() const;
    QString pointsAmountText() const;
    bool pointsApplied() const;
    // Completed checkouts: {title, amountText, bold} rows of the payment summary.
    QVariantList summaryRows() const;

    // "add discount" text of a line: a line break, then (cost - %10.0) or (cost - $5.0).
    static QString discountText(const ProductCheckoutDTO& line,
                                const std::optional<LineDiscount>& discount);
    // "Ticket #007" for 7.
    static QString ticketLabel(std::optional<qint64> number);

    Q_INVOKABLE void goToPayments();
    Q_INVOKABLE void reopen();
    Q_INVOKABLE void toggleLine(const QString& id);
    Q_INVOKABLE void removeLine(const QString& id);
    Q_INVOKABLE void openEditor(const QString& id);
    Q_INVOKABLE void keyTyped(const QString& key);
    Q_INVOKABLE void closeEditor();
    Q_INVOKABLE void cancelEditor();
    Q_INVOKABLE void addService();
    Q_INVOKABLE void chooseStaff(const QString& lineId);
    Q_INVOKABLE void chooseCustomer();
    Q_INVOKABLE void removeCustomer();
    // The customer card's points dialog changed the total.
    Q_INVOKABLE void updatePoints(int total);
    Q_INVOKABLE void addDiscount(const QString& lineId);
    Q_INVOKABLE void togglePoints();
    // "CANCEL" and the back chevron: the panel's action, else the page closes.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void backToDetail();

Q_SIGNALS:
    void changed();
    void pageChanged();
    // The page should close (no panel action).
    void closeRequested();

protected:
    void onClose() override;

private:
    void makeCubit();
    void onCheckoutState();
    void onPointsState();
    void showPayment();
    void postStatus(BookingStatus status);
    QCoro::Task<bool> completePayment(QList<PartPayment> parts, Money tip);
    QCoro::Task<> runGoToPayments();
    QCoro::Task<> runAddService();
    QCoro::Task<> runChooseStaff(QString lineId);
    QCoro::Task<> runChooseCustomer();
    QCoro::Task<> runAddDiscount(QString lineId);
    std::optional<ProductCheckoutDTO> lineById(const QString& id) const;

    CheckoutPageArgument m_argument;
    CheckoutCubit* m_cubit = nullptr;
    ConvertPointsToDiscountCubit* m_points = nullptr;
    PaymentPageModel* m_payment = nullptr;
    AptActivitiesCubit* m_activities = nullptr;
    TextEditingController* m_keypad;
    InputFormatter* m_priceFormatter;
    QSet<QString> m_openLines;
    QString m_expandedLineId;
    QString m_keypadTextAtOpen;
    bool m_firstKeyArmed = false;
    bool m_hadRecord = false;
    bool m_wasLoading = false;
    bool m_autoApplied = false;
};
