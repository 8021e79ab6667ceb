#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QStringList>

#include "core/base/cubit_mixin.h"

struct BlacklistState {
    // The numbers as edited on the page, in order.
    QStringList blacklistPhone;
    // The numbers as last loaded or saved.
    QStringList kBlacklistPhone;
    bool isLoading = false;
    // The input holds text.
    bool enableAdd = false;
    // The list was read from the server (an answer without a phone entry counts, empty).
    bool loaded = false;

    template <typename Edit>
    BlacklistState copyWith(Edit&& edit) const {
        BlacklistState copy = *this;
        static_cast<Edit&&>(edit)(copy);
        return copy;
    }
    friend bool operator==(const BlacklistState&, const BlacklistState&) = default;
};

// The blacklist page's holder: loads the shop's blacklisted phone numbers, edits them
// locally and sends the whole list back on save. A new one is made for every visit.
class BlacklistCubit : public CubitMixin<BlacklistState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the route")
    Q_PROPERTY(QStringList chips READ chips NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool enableAdd READ enableAdd NOTIFY stateChanged)
    // Save is blue and acts: the lists differ and the list was loaded.
    Q_PROPERTY(bool canSave READ canSave NOTIFY stateChanged)
public:
    // Starts the load.
    explicit BlacklistCubit(QObject* parent = nullptr);

    // The pieces of an input: split at ";", trimmed, empty ones dropped.
    static QStringList pieces(const QString& input);

    QStringList chips() const { return state().blacklistPhone; }
    bool isLoading() const { return state().isLoading; }
    bool enableAdd() const { return state().enableAdd; }
    bool canSave() const;

    QCoro::Task<> getBlacklist();
    // The input's text changed.
    Q_INVOKABLE void inputChanged(const QString& text);
    // "Add" or the keyboard's done action with the input's text.
    Q_INVOKABLE void addInput(const QString& text);
    void onAddItem(const QStringList& pieces);
    Q_INVOKABLE void onRemove(const QString& phone);
    // The app bar's Save: acts only when canSave, inside the read-only guard.
    Q_INVOKABLE void save();
    QCoro::Task<> onSetBlacklist();

Q_SIGNALS:
    // The view empties its input.
    void clearInput();
    // The view puts the focus into the input after the next frame.
    void focusInput();
};
