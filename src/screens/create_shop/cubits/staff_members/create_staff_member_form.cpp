/*
 * Decides when the texts of the member form may be sent, and passes them on. edited() judges both
 * texts and stores the verdict in the state; submit() reads that stored verdict and does not judge
 * its own arguments, so edited() has to run first with the same texts. The member given at
 * construction stays the baseline of the comparison.
 */
#include "screens/create_shop/cubits/staff_members/create_staff_member_form.h"

#include "routes/app_navigator.h"
#include "screens/create_shop/cubits/staff_members/staff_member_for_create_shop_cubit.h"
#include "utils/string_ext.h"

CreateStaffMemberForm::CreateStaffMemberForm(std::optional<StaffModel> staff,
                                             QPointer<StaffMemberForCreateShopCubit> cubit,
                                             QObject* parent)
    : CubitMixin<CreateStaffMemberFormState>(CreateStaffMemberFormState{}, parent),
      m_staff(std::move(staff)),
      m_cubit(std::move(cubit)) {}

QString CreateStaffMemberForm::initialName() const {
    // The full name, or the first and last names of a member stored without one.
    return m_staff ? m_staff->getFullName() : QString();
}

QString CreateStaffMemberForm::initialEmail() const {
    return m_staff ? m_staff->email.value_or(QString()) : QString();
}

QString CreateStaffMemberForm::actionText() const {
    const bool hasId = m_staff && m_staff->id && !m_staff->id->isEmpty();
    return hasId ? QStringLiteral("Update") : QStringLiteral("Create");
}

bool CreateStaffMemberForm::acceptable(const std::optional<StaffModel>& staff, const QString& name,
                                       const QString& email) {
    const QString n = name.trimmed();
    const QString e = email.trimmed();
    if (n.isEmpty() || (!e.isEmpty() && !StringExt::isValidEmail(e))) {
        return false;
    }
    // A member whose full name is empty skips this comparison, so valid texts pass even unchanged.
    // For a stored "Ann Lee" without an e-mail, " Ann Lee " and "" trim to the stored values and
    // are refused.
    if (staff && !staff->getFullName().isEmpty()) {
        return n != staff->getFullName().trimmed() ||
               e != staff->email.value_or(QString()).trimmed();
    }
    return true;
}

void CreateStaffMemberForm::edited(const QString& name, const QString& email) {
    emit(CreateStaffMemberFormState{acceptable(m_staff, name, email)});
}

void CreateStaffMemberForm::submit(const QString& name, const QString& email) {
    if (!state().acceptable) {
        return;
    }
    // The pointer is null once the list's holder is destroyed; the texts are then dropped and the
    // page still closes.
    if (m_cubit) {
        m_cubit->onModifyStaff(email.trimmed(), name.trimmed(),
                               m_staff ? m_staff->id.value_or(QString()) : QString());
    }
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pop();
    }
}
