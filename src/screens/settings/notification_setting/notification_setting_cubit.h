#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "models/shop/shop_metadata_model.h"

// The working copy of the shop's message settings. No value equality: every emitted
// state is new.
struct NotificationSettingState {
    ShopMetadataModel metadata;
};

// The notification settings: the working copy of the 36 message keys, the owner's and
// the second sending phone with their countries, whether Save is enabled, and the save.
class NotificationSettingCubit : public CubitMixin<NotificationSettingState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its route")
    Q_PROPERTY(QString ownerPhone READ ownerPhone WRITE setOwnerPhone NOTIFY phonesChanged)
    Q_PROPERTY(QString secondPhone READ secondPhone WRITE setSecondPhone NOTIFY phonesChanged)
    // 0 United States, 1 Australia.
    Q_PROPERTY(int ownerCountry READ ownerCountry WRITE setOwnerCountry NOTIFY phonesChanged)
    Q_PROPERTY(int secondCountry READ secondCountry WRITE setSecondCountry NOTIFY phonesChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)
    Q_PROPERTY(int revision READ revision NOTIFY stateChanged)
public:
    explicit NotificationSettingCubit(QObject* parent = nullptr);

    // The settings as loaded, from the cached shop.
    void initial();
    void onChangeSetting(const ShopMetadataModel& metadata);

    // One key of the working copy, by its name.
    Q_INVOKABLE bool flag(const QString& key) const;
    Q_INVOKABLE void setFlag(const QString& key, bool value);
    Q_INVOKABLE int delay(const QString& key) const;
    // The selected entry of a delay's "days", "hours" or "minutes" list (-1: none).
    Q_INVOKABLE int delayIndex(const QString& key, const QString& part) const;
    Q_INVOKABLE void chooseDelay(const QString& key, const QString& part, int index);

    QString ownerPhone() const { return m_ownerPhone; }
    QString secondPhone() const { return m_secondPhone; }
    int ownerCountry() const { return m_ownerCountry; }
    int secondCountry() const { return m_secondCountry; }
    void setOwnerPhone(const QString& text);
    void setSecondPhone(const QString& text);
    // Reformats the field for the new country from an empty previous text.
    void setOwnerCountry(int country);
    void setSecondCountry(int country);
    // Whether a phone field or a country differs from what the stored settings give.
    bool phonesDiffer() const;
    bool canSave() const { return m_canSave; }
    int revision() const { return m_revision; }

    // The settings the save sends: the working copy with the two composed numbers (an
    // empty field stores no number).
    ShopMetadataModel sentCopy() const;
    QCoro::Task<> onSave();
    Q_INVOKABLE void save();

    static QString countryCode(int country);  // "1" or "61"
    // The displayed form of a stored number; a bare country code reads as no number.
    static QString displayed(const std::optional<QString>& stored);

Q_SIGNALS:
    void phonesChanged();
    void canSaveChanged();

private:
    void updateCanSave();
    static int countryOf(const QMap<QString, QString>& entry);

    QString m_ownerPhone;
    QString m_secondPhone;
    int m_ownerCountry = 0;
    int m_secondCountry = 0;
    bool m_canSave = false;
    int m_revision = 0;
};
