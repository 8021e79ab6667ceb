#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include "core/base/base_cubit.h"
#include "models/appointment/appointment_model.h"
#include "models/staff/staff_model.h"

class PlatformPlumeoAIClient;

// The blocked-time form: a staff member's start, length and note; creates, changes and
// deletes the block. On a phone it closes its sheet after a save or delete; in the side
// panel it calls the close action instead.
class CreateBlockTimeController : public BaseCubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the block-time route and the side panel")
    Q_PROPERTY(bool isEdit READ isEdit CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QVariant startDate READ startDate NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(QVariant selectedTime READ selectedTime NOTIFY changed)
    Q_PROPERTY(int length READ length NOTIFY changed)
    Q_PROPERTY(QVariantList lengthChoices READ lengthChoices NOTIFY changed)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY changed)
public:
    struct Options {
        std::optional<QDateTime> date;
        std::optional<AppointmentModel> block;
        std::optional<int> totalTime;
        // The side panel's close action; none on a phone.
        std::function<void()> onClose;
    };

    static inline const QString kOverlapped =
        QStringLiteral("The block time is overlapped with another");
    static inline const QString kDeleted = QStringLiteral("Deleted appointment successfully");
    static inline const QString kSaveFailed =
        QStringLiteral("Something went wrong, please try again!");
    static inline const QString kDeleteFailed =
        QStringLiteral("Something went wrong, please try again!");
    static inline const QString kSlowNetwork = QStringLiteral("Network is slow. Please try again.");

    CreateBlockTimeController(StaffModel staff, Options options, QObject* parent = nullptr);
    ~CreateBlockTimeController() override;

    // A length rounded down to a multiple of 15 minutes.
    static int roundedLength(int minutes);
    // 15 to 720 minutes; a taken-over length outside them first.
    static QList<int> choicesFor(int length);

    bool isEdit() const { return m_block.has_value(); }
    QString title() const { return QStringLiteral("New Time Block "); }
    QVariant startDate() const;
    QString timeText() const;
    QVariant selectedTime() const;
    int length() const { return m_length; }
    QVariantList lengthChoices() const;
    QString note() const { return m_note; }
    void setNote(const QString& note);
    bool busy() const { return m_busy; }
    bool saveEnabled() const;

    Q_INVOKABLE void onChangedDate(const QDateTime& day);
    Q_INVOKABLE void timePicked(int hour, int minute);
    Q_INVOKABLE void firstSlotPicked(int slot);
    // The tablet's drop-down.
    Q_INVOKABLE void chooseLength(int minutes);
    // The phone's "Select a time" dialog.
    Q_INVOKABLE void pickLength();
    Q_INVOKABLE void submit();
    Q_INVOKABLE void askDelete();
    Q_INVOKABLE void cancel();

    QCoro::Task<> onSubmit();
    QCoro::Task<> deleteBlock();

Q_SIGNALS:
    void changed();
    // The phone's page closes itself.
    void closeRequested();

private:
    void close();
    QCoro::Task<> create(QJsonObject body);
    QCoro::Task<> update(QJsonObject body);
    void showRefusal(const BaseResponse<AppointmentModel>& answer);
    void showSaveFailure(const std::exception_ptr& failure);

    StaffModel m_staff;
    // The start as a shop instant; the one the form opened with is kept for a repeated hour.
    std::optional<QDateTime> m_start;
    std::optional<QDateTime> m_openedStart;
    std::optional<AppointmentModel> m_block;
    std::function<void()> m_onClose;
    std::unique_ptr<PlatformPlumeoAIClient> m_client;
    int m_length = 30;
    QString m_note;
    bool m_busy = false;
};
