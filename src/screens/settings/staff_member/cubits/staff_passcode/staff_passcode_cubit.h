#pragma once

#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

#include "core/base/cubit_mixin.h"
#include "screens/settings/staff_member/cubits/staff_passcode/staff_passcode_state.h"

// One staff member's passcode and permission flags, loaded at creation and saved whole.
//
// Save is enabled (haveUpdate) after a switch when the whole record differs from the
// saved one, and after passcode typing when the typed text differs from the saved
// passcode (a saved record without a passcode differs from any text). The typed text is
// only watched after a successful load.
class StaffPasscodeCubit : public CubitMixin<StaffPasscodeState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the staff record or the permissions route")
    Q_PROPERTY(bool initial READ initial NOTIFY stateChanged)
    Q_PROPERTY(bool haveUpdate READ haveUpdate NOTIFY stateChanged)
    // Flag name -> whether it shows as on (an unset flag is off).
    Q_PROPERTY(QVariantMap flags READ flags NOTIFY stateChanged)
    // The passcode text being edited.
    Q_PROPERTY(QString passcode READ passcode NOTIFY passcodeChanged)
    // The rows of the page: [{header, rows: [{label, flag}]}], in order.
    Q_PROPERTY(QVariantList groups READ groups CONSTANT)
public:
    static inline const QString kShortPasscodeText =
        QStringLiteral("The passcode must have 4 digits");
    static inline const QString kSavedText = QStringLiteral("Save permission successfully");
    static inline const QString kSaveFailedText =
        QStringLiteral("Save permission failed. Please try again!");

    // Starts the load at once.
    explicit StaffPasscodeCubit(QString staffId, QObject* parent = nullptr);

    bool initial() const { return state().initial; }
    bool haveUpdate() const { return state().haveUpdate; }
    QVariantMap flags() const;
    QString passcode() const { return m_passcode; }
    static QVariantList groups();
    const QString& staffId() const { return m_staffId; }
    const PermissionUserInfo& savedRecord() const { return m_saved; }

    // Replaces the record's flags and compares the whole record with the saved one.
    void onUpdatePermission(const Permission& permission);
    // Flips one flag by its name (an unset flag turns on); unknown names do nothing.
    Q_INVOKABLE void toggle(const QString& flag);
    // The passcode field's text changed.
    Q_INVOKABLE void setPasscode(const QString& text);
    // Saves the record with the typed passcode; a passcode under 4 digits sends nothing.
    Q_INVOKABLE void onSave();
    // Save as the page's button runs it: past the read-only guard and, when the passcode
    // was changed, past the gate for viewing and editing passcodes.
    Q_INVOKABLE void savePressed();

Q_SIGNALS:
    void passcodeChanged();

private:
    QCoro::Task<> load();
    QCoro::Task<> save(PermissionUserInfo record);

    QString m_staffId;
    QString m_passcode;
    PermissionUserInfo m_saved;
    bool m_watchPasscode = false;
};
