#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QVariantList>

#include "core/base/cubit_mixin.h"
#include "screens/list_shops/cubit/list_shop_state.h"

// The shop list: loads the account's shops, filters them, and starts the session of the
// chosen shop (getInfoShop), or registers the drafted shop of a new owner.
class ListShopCubit : public CubitMixin<ListShopState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the route")
    Q_PROPERTY(ListShopState state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool isSetting READ isSetting CONSTANT)
    Q_PROPERTY(bool isRegistering READ isRegistering CONSTANT)
public:
    explicit ListShopCubit(bool isSetting, QObject* parent = nullptr);

    bool isSetting() const { return m_isSetting; }
    // The registration draft is ready: the list registers it instead of loading shops.
    bool isRegistering() const { return m_isRegistering; }

    // After the first frame: registers the draft, or loads the shops.
    Q_INVOKABLE void start();
    QCoro::Task<> getListShop(bool isSetting);
    // Filters the loaded shops by the search text (trimmed, any case) over name and phone.
    Q_INVOKABLE void onSearch(const QString& text);
    // Reads the shop and starts its session; with autoNavigate false it stops before the
    // point-of-sale check and the navigation. Completes once the session values are written.
    QCoro::Task<> getInfoShop(QString shopId, bool autoNavigate = true);
    QCoro::Task<> onRegisterShop();

    // The rows the list shows for the search text: {"id", "name"} per shop.
    Q_INVOKABLE QVariantList visibleShops(const QString& searchText) const;
    // A row was tapped.
    Q_INVOKABLE void chooseShop(const QString& shopId);
    // "Have no records" starts a registration only for an owner whose loaded list came
    // back empty (not after a search, not from the settings).
    Q_INVOKABLE bool canRegisterFromEmpty(const QString& searchText) const;
    Q_INVOKABLE void registerFromEmpty(const QString& searchText);

    // Names lower-cased (absent: empty) and compared by character codes, ascending.
    static QList<ShopModel> sortedByName(QList<ShopModel> shops);
    static QList<ShopModel> matching(const QList<ShopModel>& shops, const QString& text);

private:
    void onShopsLoaded(QList<ShopModel> shops);
    void startSession(const ShopModel& shop, bool autoNavigate);
    void openRegistrationForm();

    bool m_isSetting;
    bool m_isRegistering;
    bool m_loadedEmpty = false;
    // The last getInfoShop read its shop.
    bool m_shopRead = false;
};
