/*
 * Checks the two shop fields and writes them, trimmed, into the shared registration draft. An
 * empty error text means a field passes; save() and draftComplete() both rely on that, so a
 * changed rule applies to new input and to the stored draft alike.
 */
#include "screens/create_shop/shop_info_form.h"

#include "screens/create_shop/data_holder/create_shop_data_holder.h"
#include "utils/string_ext.h"

QString ShopInfoForm::nameError(const QString& name) {
    return name.trimmed().isEmpty() ? QStringLiteral("Name is a required field") : QString();
}

QString ShopInfoForm::emailError(const QString& email) {
    const QString trimmed = email.trimmed();
    if (trimmed.isEmpty()) {
        return QStringLiteral("Email is a required field");
    }
    return StringExt::isValidEmail(trimmed) ? QString() : QStringLiteral("Wrong email type");
}

bool ShopInfoForm::save(const QString& name, const QString& email) {
    // Both fields are checked before the first write, so a bad e-mail cannot leave a new name in
    // the draft.
    if (!nameError(name).isEmpty() || !emailError(email).isEmpty()) {
        return false;
    }
    CreateShopDataHolder& draft = CreateShopDataHolder::ins();
    draft.businessName = name.trimmed();
    draft.email = email.trimmed();
    draft.isReady = true;
    return true;
}

bool ShopInfoForm::draftComplete() {
    const CreateShopDataHolder& draft = CreateShopDataHolder::ins();
    // An absent value is judged as empty text and makes the draft incomplete.
    return nameError(draft.businessName.value_or(QString())).isEmpty() &&
           emailError(draft.email.value_or(QString())).isEmpty();
}
