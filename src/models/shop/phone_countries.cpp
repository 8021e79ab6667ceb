/*
 * Supplies the fixed list of phone countries, built on the first call and shared by reference
 * afterwards.
 */
#include "models/shop/phone_countries.h"

const QList<QMap<QString, QString>>& countries() {
    // Order matters: `countryOf` in shop_metadata_model.cpp takes the first entry as its default
    // and the last for 61.
    static const QList<QMap<QString, QString>> list = {
        {{QStringLiteral("name"), QStringLiteral("United States")},
         {QStringLiteral("code"), QStringLiteral("+1")},
         {QStringLiteral("flag"), QStringLiteral("\U0001F1FA\U0001F1F8")}},
        {{QStringLiteral("name"), QStringLiteral("Australia")},
         {QStringLiteral("code"), QStringLiteral("+61")},
         {QStringLiteral("flag"), QStringLiteral("\U0001F1E6\U0001F1FA")}},
    };
    return list;
}
