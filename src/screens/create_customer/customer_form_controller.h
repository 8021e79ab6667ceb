#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

#include "core/base/base_cubit.h"
#include "screens/create_customer/customer_edit_arg.h"

// The state behind the customer form: its texts, the birthday month and day, the
// Save-disabled and busy flags, and the create and edit requests. The host gives a
// customer (edit mode) or the text the user had typed (create mode) through setup();
// the outcome arrives through done(): a CustomerEditArg after a save, or an invalid
// value when Cancel is pressed in create mode.
//
// Records are values: the edit returns an updated copy, so a failed save leaves the
// host's record as it was.
class CustomerFormController : public BaseCubit {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY setupChanged)
    Q_PROPERTY(bool phoneReadOnly READ phoneReadOnly NOTIFY setupChanged)
    Q_PROPERTY(bool emailReadOnly READ emailReadOnly NOTIFY setupChanged)
    Q_PROPERTY(QString name READ name NOTIFY setupChanged)
    Q_PROPERTY(QString phone READ phone NOTIFY setupChanged)
    Q_PROPERTY(QString email READ email NOTIFY setupChanged)
    Q_PROPERTY(QString note READ note NOTIFY setupChanged)
    // 0 for none.
    Q_PROPERTY(int month READ month NOTIFY birthdayChanged)
    Q_PROPERTY(int day READ day NOTIFY birthdayChanged)
    Q_PROPERTY(QVariantList monthItems READ monthItems CONSTANT)
    Q_PROPERTY(QVariantList dayItems READ dayItems NOTIFY birthdayChanged)
    Q_PROPERTY(bool saveDisabled READ saveDisabled NOTIFY flagsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY flagsChanged)
public:
    explicit CustomerFormController(QObject* parent = nullptr);

    // The number of days the day drop-down lists for a month (1-12; 0: none chosen).
    static int daysInMonth(int month);
    // "January" .. "December".
    Q_INVOKABLE static QString monthName(int month);

    // customer: a CustomerModel (edit mode) or nothing (create mode); visitData: a
    // VisitCustomerModel or nothing.
    Q_INVOKABLE void setup(const QVariant& customer, const QVariant& visitData,
                           const QString& enteredText);
    void setup(std::optional<CustomerModel> customer, std::optional<VisitCustomerModel> visitData,
               const QString& enteredText);
    // The route's argument: its customer counts only when it has an id.
    void setup(const CustomerEditArg& arg);
    Q_INVOKABLE void setupFromArg(const QVariant& arg);

    bool isEdit() const { return m_customer.has_value(); }
    bool phoneReadOnly() const;
    bool emailReadOnly() const;
    QString name() const { return m_name; }
    QString phone() const { return m_phone; }
    QString email() const { return m_email; }
    QString note() const { return m_note; }
    int month() const { return m_month.value_or(0); }
    int day() const { return m_day.value_or(0); }
    QVariantList monthItems() const;
    QVariantList dayItems() const;
    bool saveDisabled() const { return m_saveDisabled; }
    bool busy() const { return m_busy; }

    // The fields as the user changes them; a value equal to the current one is no change.
    Q_INVOKABLE void setName(const QString& text);
    Q_INVOKABLE void setPhone(const QString& text);
    Q_INVOKABLE void setEmail(const QString& text);
    Q_INVOKABLE void setNote(const QString& text);
    Q_INVOKABLE void setMonth(int month);
    Q_INVOKABLE void setDay(int day);

    // The digits sent as the customer's number: the stored number while a masked one
    // shows, else the raw digits of the field.
    QString rawPhone() const;

    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();

    // The requests of a save; the task ends when the outcome is known.
    QCoro::Task<> saveTask();

Q_SIGNALS:
    void setupChanged();
    void birthdayChanged();
    void flagsChanged();
    // A CustomerEditArg, or an invalid value for none.
    void done(const QVariant& result);

private:
    QCoro::Task<> create();
    QCoro::Task<> update();
    QJsonObject createBody() const;
    QJsonObject editBody(const CustomerModel& customer) const;
    void afterFieldChange();
    void setSaveDisabled(bool disabled);
    void setBusy(bool busy);
    bool editInvalid() const;
    bool editUnchanged() const;

    std::optional<CustomerModel> m_customer;
    std::optional<VisitCustomerModel> m_visitData;
    QString m_name;
    QString m_phone;
    QString m_email;
    QString m_note;
    // The number behind a masked field: the stored one in edit mode, a digits prefill in
    // create mode until the user changes the field.
    std::optional<QString> m_hiddenPhone;
    std::optional<int> m_month;
    std::optional<int> m_day;
    bool m_saveDisabled = true;
    bool m_busy = false;
};
