/*
 * Holds the form for creating or editing a staff member and carries it through checking, request
 * and follow-up. Text and switch edits run listener, which compares the form with the stored
 * member and tells the save button through an event. The press handlers raise the busy flag, pass
 * the permission gate where one applies, and reach onSave directly or by SaveStaffEvent; onSave
 * admits one run at a time and leaves validation and the request to save. Code that resumes after
 * a request or gate checks a QPointer before touching the cubit, because EnterStaffInfoHolder can
 * replace or destroy it meanwhile.
 */
#include "screens/settings/staff_member/cubits/enter_staff_info/enter_staff_info_cubit.h"

#include <QGuiApplication>
#include <QInputMethod>

#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/events/staff_events.h"
#include "core/events/ui_events.h"
#include "routes/app_navigator.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "utils/animation_loading.h"
#include "utils/dialog_utils.h"
#include "utils/email_string_ext.h"
#include "utils/formatters/app_phone_formatter.h"
#include "utils/string_ext.h"

namespace {

void hideKeyboard() {
    if (QInputMethod* input = QGuiApplication::inputMethod()) {
        input->hide();
    }
}

// Gives nothing for empty, non-numeric or out-of-range text, so a failed parse cannot pass for the
// number 0.
std::optional<int> integer(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// A buffer time the form can save: empty (nothing typed) or a whole number of minutes.
bool readableBufferTime(const QString& text) {
    // Empty is tested first because integer finds no number in it; "-5" does parse, and the sign
    // check refuses it.
    return text.isEmpty() || (integer(text).has_value() && *integer(text) >= 0);
}

}  // namespace

EnterStaffInfoCubit::EnterStaffInfoCubit(std::optional<StaffModel> staff, QObject* parent)
    : CubitMixin(EnterStaffInfoState{}, parent), m_staff(std::move(staff)) {
    // Filling comes before the connections below, so that setting the stored texts does not run
    // listener.
    if (m_staff) {
        fill();
    }
    for (TextEditingController* text : {&m_name, &m_notes, &m_email, &m_phone, &m_bufferTime}) {
        connect(text, &TextEditingController::textChanged, this, &EnterStaffInfoCubit::listener);
    }
    m_pickImage = EventBusManager::eventBus().on<PickImageEvent>(
        this, [this](const PickImageEvent& e) { m_pickedAvatar = e.address; });
    m_saveStaff = EventBusManager::eventBus().on<SaveStaffEvent>(
        this, [this](const SaveStaffEvent& e) { onSave(e.onSaved); });
}

// A replaced cubit still exists until its deferred deletion; with the subscriptions cancelled it
// no longer answers a SaveStaffEvent meant for its successor.
void EnterStaffInfoCubit::onClose() {
    m_pickImage.cancel();
    m_saveStaff.cancel();
}

QString EnterStaffInfoCubit::storedNationalNumber() const {
    if (!m_staff || !m_staff->phoneNumber) {
        return {};
    }
    const QString& number = *m_staff->phoneNumber;
    const qsizetype codeLength = m_staff->phoneCode.value_or(QString()).size();
    // The code is cut off by length alone, without comparing it: "+1" and "+15550100200" give
    // "5550100200". A number no longer than its code gives an empty text.
    return number.size() > codeLength ? number.mid(codeLength) : QString();
}

EnterStaffInfoCubit::FormValues EnterStaffInfoCubit::formValues() const {
    return {m_name.text(),       m_notes.text(),          m_email.text(),      m_phone.text(),
            m_bufferTime.text(), state().isBookingOnline, state().isAllowLogin};
}

void EnterStaffInfoCubit::fill() {
    const StaffModel& s = *m_staff;
    const std::optional<MetaDataDTO>& m = s.metadata;
    m_name.setText(wholeName(s));
    m_email.setText(s.getEmail().value_or(QString()));
    // As an edit from an empty field: more than ten digits give an empty text.
    const QString national = storedNationalNumber();
    m_phone.setText(national.isEmpty()
                        ? QString()
                        : AppPhoneFormatter::phoneFormat(national, s.phoneCode, QString()));
    m_bufferTime.setText(m && m->bufferTime ? QString::number(*m->bufferTime) : QString());
    m_notes.setText(m ? m->description.value_or(QString()) : QString());
    EnterStaffInfoState filled;
    filled.kind = EnterStaffInfoKind::StaffInfoState;
    filled.isBookingOnline = m ? m->isPrivate.value_or(false) : false;
    // An absent or unknown role is shown as staff; listener falls back the same way, so the
    // fallback alone does not count as a change.
    filled.role = userRoleByString(m ? m->role : std::nullopt).value_or(UserRole::staff);
    filled.isAllowLogin = m ? m->isAllowLogin.value_or(false) : false;
    emit(filled);
    setShownErrors({});
}

QString EnterStaffInfoCubit::shownError(EnterInfoEnum input) const {
    for (const EnterErrorModel& e : m_shownErrors) {
        if (e.input == input) {
            return e.message;
        }
    }
    return {};
}

void EnterStaffInfoCubit::setShownErrors(QList<EnterErrorModel> errors) {
    if (errors == m_shownErrors) {
        return;
    }
    m_shownErrors = std::move(errors);
    Q_EMIT shownErrorsChanged();
}

// An absent or empty stored code falls back to the shop's, whereas formatterCode returns an
// invalid QVariant for an absent code and passes an empty one on.
QString EnterStaffInfoCubit::phonePrefix() const {
    if (m_staff && m_staff->phoneCode && !m_staff->phoneCode->isEmpty()) {
        return *m_staff->phoneCode;
    }
    return DataConstants::shopPhoneCode();
}

QVariant EnterStaffInfoCubit::formatterCode() const {
    if (m_staff && m_staff->phoneCode) {
        return *m_staff->phoneCode;
    }
    return {};
}

bool EnterStaffInfoCubit::showCancel() const {
    return DataConstants::role != QStringLiteral("Staff");
}

// Clears the errors in the state at once; the messages on show live in m_shownErrors, and the
// listener call removes just those whose field has been mended.
void EnterStaffInfoCubit::onChangeBookingOnline(bool value) {
    EnterStaffInfoState next = state();
    next.kind = EnterStaffInfoKind::StaffInfoChangeBookingOnline;
    next.isBookingOnline = value;
    next.errors.clear();
    emit(std::move(next));
    listener();
}

void EnterStaffInfoCubit::onChangeStaffLogin(bool value) {
    EnterStaffInfoState next = state();
    next.kind = EnterStaffInfoKind::StaffLoginState;
    next.isAllowLogin = value;
    next.errors.clear();
    emit(std::move(next));
    listener();
}

// For a new member the reference is empty text and the switches are left out, so changing a switch
// alone does not activate the button. ActiveButtonEvent is fired on each call, even when nothing
// changed, whereas canSaveChanged follows a real change.
void EnterStaffInfoCubit::listener() {
    const std::optional<MetaDataDTO> m = m_staff ? m_staff->metadata : std::nullopt;
    const auto stored = [](const std::optional<QString>& v) { return v.value_or(QString()); };
    // The phone field shows the stored number formatted, so digits are compared.
    const bool textsSame =
        m_name.text() == (m_staff ? wholeName(*m_staff) : QString()) &&
        m_email.text() == stored(m_staff ? m_staff->getEmail() : std::nullopt) &&
        EmailStringExt::rawPhone(m_phone.text()) ==
            EmailStringExt::rawPhone(storedNationalNumber()) &&
        m_bufferTime.text() == (m && m->bufferTime ? QString::number(*m->bufferTime) : QString()) &&
        m_notes.text() == stored(m ? m->description : std::nullopt);
    bool switchesChanged = false;
    if (m_staff) {
        switchesChanged =
            state().role !=
                userRoleByString(m ? m->role : std::nullopt).value_or(UserRole::staff) ||
            state().isAllowLogin != (m ? m->isAllowLogin.value_or(false) : false) ||
            state().isBookingOnline != (m ? m->isPrivate.value_or(false) : false);
    }
    const bool savable = canSave();
    if (savable != m_canSave) {
        m_canSave = savable;
        Q_EMIT canSaveChanged();
    }
    EventBusManager::eventBus().fire(ActiveButtonEvent{(!textsSame || switchesChanged) && savable});
    dropMendedErrors();
}

// Takes away messages whose error no longer occurs but adds none: an email that becomes invalid
// during typing gets its message at the next save.
void EnterStaffInfoCubit::dropMendedErrors() {
    if (m_shownErrors.isEmpty()) {
        return;
    }
    const QList<EnterErrorModel> failing = validate();
    QList<EnterErrorModel> kept;
    for (const EnterErrorModel& e : m_shownErrors) {
        if (failing.contains(e)) {
            kept.append(e);
        }
    }
    setShownErrors(std::move(kept));
}

void EnterStaffInfoCubit::setSaving(bool saving) {
    if (saving != m_saving) {
        m_saving = saving;
        Q_EMIT savingChanged();
    }
}

// The record's own names win; the metadata's names are used when those are empty. fill and
// listener both use this result, so that a freshly filled field compares as unchanged.
QString EnterStaffInfoCubit::wholeName(const StaffModel& staff) {
    const QString full = staff.getFullName();
    if (!full.isEmpty() || !staff.metadata) {
        return full;
    }
    StaffModel names;
    names.firstName = staff.metadata->firstName;
    names.lastName = staff.metadata->lastName;
    return names.getFullName();
}

// Keeps a stored last name of several words whole: "A B C D" with "C D" stored gives "A B" and "C
// D", while without a stored name the first blank divides it into "A" and "B C D". The blank put
// before storedLast in the comparison stops a match inside a longer word. Text without any blank
// becomes the first name, as typed.
std::pair<QString, QString> EnterStaffInfoCubit::splitName(const QString& text,
                                                           const QString& storedLast) {
    const QString trimmed = text.trimmed();
    if (!storedLast.isEmpty() && trimmed.size() > storedLast.size() &&
        trimmed.endsWith(QLatin1Char(' ') + storedLast)) {
        return {trimmed.chopped(storedLast.size()).trimmed(), storedLast};
    }
    const qsizetype blank = trimmed.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        return {text, QString()};
    }
    return {trimmed.left(blank), trimmed.mid(blank + 1).trimmed()};
}

// Empty email, phone and buffer time pass, since only the name is required. The fields are checked
// independently, so one call can return several errors.
QList<EnterErrorModel> EnterStaffInfoCubit::validate() const {
    QList<EnterErrorModel> errors;
    if (m_name.text().isEmpty()) {
        errors.append({EnterInfoEnum::name, kNameRequired});
    }
    if (!m_email.text().isEmpty() && !StringExt::isValidEmail(m_email.text())) {
        errors.append({EnterInfoEnum::email, kEmailInvalid});
    }
    // Counted with the formatting characters, as the field shows them.
    const qsizetype phoneLength = m_phone.text().size();
    if (phoneLength >= 1 && phoneLength <= 9) {
        errors.append({EnterInfoEnum::phone, kPhoneInvalid});
    }
    // Never saved as some other number: a text that is not one is refused.
    if (!readableBufferTime(m_bufferTime.text())) {
        errors.append({EnterInfoEnum::bufferTime, kBufferTimeInvalid});
    }
    return errors;
}

// The typed phone goes out with the shop's code, and the name is split without a stored last name
// to go by. isPrivate takes isBookingOnline unchanged, the same pairing that fill reads and
// updateBody writes.
StaffModel EnterStaffInfoCubit::createBody() const {
    StaffModel s;
    const auto [first, last] = splitName(m_name.text(), QString());
    s.firstName = first;
    s.lastName = last;
    s.fullName = m_name.text();
    s.email = m_email.text();
    s.phoneCode = DataConstants::shopPhoneCode();
    s.phoneNumber = m_phone.text();
    s.avatar = m_pickedAvatar.value_or(QString());
    MetaDataDTO m;
    m.bufferTime = integer(m_bufferTime.text());
    m.description = m_notes.text();
    m.role = userRoleWire(state().role);
    m.isPrivate = state().isBookingOnline;
    m.isAllowLogin = state().isAllowLogin;
    m.email = m_email.text();
    s.metadata = m;
    return s;
}

// Needs m_staff to be set, as it starts from a copy of that record; fields the form does not show
// thus go back unchanged.
StaffModel EnterStaffInfoCubit::updateBody() const {
    // The phone field is disabled for existing members: the stored code and number are
    // sent as they are.
    StaffModel s = *m_staff;
    // First, last and full name are saved together, so that none of them keeps an old
    // part of the name.
    const QString storedLast = m_staff->lastName.value_or(
        m_staff->metadata ? m_staff->metadata->lastName.value_or(QString()) : QString());
    const auto [first, last] = splitName(m_name.text(), storedLast);
    s.firstName = first;
    s.lastName = last;
    s.fullName = m_name.text();
    s.email = m_email.text();
    if (m_pickedAvatar) {
        s.avatar = *m_pickedAvatar;
    }
    if (s.metadata) {
        s.metadata->description = m_notes.text();
        if (s.metadata->firstName || s.metadata->lastName) {
            s.metadata->firstName = first;
            s.metadata->lastName = last;
        }
        s.metadata->role = userRoleWire(state().role);
        if (const std::optional<int> buffer = integer(m_bufferTime.text())) {
            s.metadata->bufferTime = buffer;
        }
        s.metadata->isPrivate = state().isBookingOnline;
        s.metadata->isAllowLogin = state().isAllowLogin;
        s.metadata->email = m_email.text();
    }
    return s;
}

QCoro::Task<bool> EnterStaffInfoCubit::onSave(DoneStep done) {
    // m_saving cannot serve as this guard: the press handlers have already set it when they arrive
    // here, so a separate flag marks a running save.
    if (m_inFlight) {
        co_return false;
    }
    if (!canSave()) {
        // createPressed raised the busy state before firing the event, so a refused save has to
        // lower it here.
        setSaving(false);
        co_return false;
    }
    QPointer<EnterStaffInfoCubit> self(this);
    m_inFlight = true;
    setSaving(true);
    QCoro::Task<bool> saving = save(std::move(done));
    const bool saved = co_await std::move(saving);
    if (self) {
        m_inFlight = false;
        setSaving(false);
    }
    co_return saved;
}

QCoro::Task<bool> EnterStaffInfoCubit::save(DoneStep done) {
    QPointer<EnterStaffInfoCubit> self(this);
    QList<EnterErrorModel> errors = validate();
    EnterStaffInfoState validated = state();
    validated.kind = EnterStaffInfoKind::StaffInfoErrors;
    validated.errors = errors;
    emit(std::move(validated));
    setShownErrors(errors);
    if (!errors.isEmpty()) {
        co_return false;
    }
    // Mode, body and id are settled before the await, so the answer can be handled even if the
    // cubit is gone by then.
    const bool creating = isNew();
    const StaffModel body = creating ? createBody() : updateBody();
    const QString providerId = creating ? QString() : m_staff->id.value_or(QString());
    AnimationLoading::showDotLoading();
    bool saved = false;
    std::optional<StaffModel> created;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        QCoro::Task<BaseResponse<StaffModel>> call =
            creating ? client->addNewStaff(body) : client->updateStaffInfo(body, providerId);
        BaseResponse<StaffModel> answer = co_await std::move(call);
        saved = answer.success == true;
        created = std::move(answer.data);
    } catch (...) {
        // A thrown error is treated like a refused answer, so both take the path below that
        // dismisses the loading sign and reports the failure.
        saved = false;
    }
    if (!saved) {
        AnimationLoading::dismiss();
        const QString failed = creating ? kCreateFailed : kUpdateFailed;
        DialogUtils::showOkDialog(failed);
        co_return false;
    }
    if (creating) {
        // The event for a new member needs the record from the answer, and is skipped without one
        // although the save still counts as successful. An update announces the body that was
        // sent.
        if (created) {
            EventBusManager::eventBus().fire(AddStaffMemberEvent{*created});
        }
    } else {
        EventBusManager::eventBus().fire(UpdateStaffMemberEvent{body});
    }
    if (self) {
        // The saved member is what the form now compares with and updates next.
        if (!creating) {
            self->m_staff = body;
        }
        self->m_savedForm = self->formValues();
        self->listener();
    }
    AnimationLoading::dismiss();
    DialogUtils::showSuccessToast(creating ? kCreated : kUpdated);
    // A form closed meanwhile skips its follow-up, so a late answer does not pop a page the user
    // has since opened.
    if (self && !self->isClosed() && done) {
        done(body);
    }
    co_return true;
}

// The read-only check comes first here and the passcode second; gatedPhoneSave asks in the
// opposite order.
void EnterStaffInfoCubit::tabletSavePressed(bool viewHasDoneStep) {
    if (m_saving || !canSave()) {
        return;
    }
    QPointer<EnterStaffInfoCubit> self(this);
    DataConstants::checkReadOnlyInvoke([self, viewHasDoneStep] {
        if (self) {
            QCoro::Task<> run = gatedTabletSave(self, viewHasDoneStep);
            Q_UNUSED(run);
        }
    });
}

// Turns the gate's callback into a result: passed stays false unless the gate runs the action.
// self must be alive on entry, and the busy state stays on afterwards, so the caller has to end it
// or start a save that does.
QCoro::Task<bool> EnterStaffInfoCubit::busyThroughGate(QPointer<EnterStaffInfoCubit> self) {
    self->setSaving(true);
    bool passed = false;
    QCoro::Task<GateOutcome> gate = StaffPasscodeToAction::verifyPasscode(
        [&passed] { passed = true; }, StaffPermissionType::editStaffDetails, {}, self.data());
    co_await std::move(gate);
    co_return passed;
}

QCoro::Task<> EnterStaffInfoCubit::gatedTabletSave(QPointer<EnterStaffInfoCubit> self,
                                                   bool viewHasDoneStep) {
    // Busy from the tap on, through the gate, until the save's answer.
    QCoro::Task<bool> gate = busyThroughGate(self);
    const bool passed = co_await std::move(gate);
    if (!self) {
        co_return;
    }
    if (!passed) {
        self->setSaving(false);
        co_return;
    }
    DoneStep done = [self, viewHasDoneStep](const StaffModel&) {
        if (viewHasDoneStep) {
            if (self) {
                Q_EMIT self->finished();
            }
        } else if (AppNavigator* navigator = navigatorKey()) {
            navigator->pop();
        }
    };
    QCoro::Task<bool> saving = self->onSave(std::move(done));
    co_await std::move(saving);
}

void EnterStaffInfoCubit::tabletCancelPressed() {
    EventBusManager::eventBus().fire(ClearStaffSelectedEvent{});
}

void EnterStaffInfoCubit::createPressed() {
    if (m_saving || !canSave()) {
        return;
    }
    hideKeyboard();
    // The save that the event starts ends the busy state.
    setSaving(true);
    DoneStep done = [](const StaffModel&) {
        EventBusManager::eventBus().fire(SaveStaffSuccessfullyEvent{});
        if (AppNavigator* navigator = navigatorKey()) {
            navigator->pop();
        }
    };
    // The subscription made in the constructor receives this event and passes done on to onSave.
    EventBusManager::eventBus().fire(SaveStaffEvent{std::move(done)});
}

void EnterStaffInfoCubit::phoneSavePressed(QObject* record) {
    if (m_saving || !canSave()) {
        return;
    }
    QCoro::Task<> run =
        gatedPhoneSave(QPointer<EnterStaffInfoCubit>(this), QPointer<QObject>(record));
    Q_UNUSED(run);
}

QCoro::Task<> EnterStaffInfoCubit::gatedPhoneSave(QPointer<EnterStaffInfoCubit> self,
                                                  QPointer<QObject> target) {
    QCoro::Task<bool> gate = busyThroughGate(self);
    const bool passed = co_await std::move(gate);
    if (!self) {
        co_return;
    }
    // Stays false if the passcode or the read-only check refuses, and then this function itself
    // ends the busy state.
    bool posted = false;
    if (passed) {
        hideKeyboard();
        DataConstants::checkReadOnlyInvoke([&posted, target] {
            DoneStep done = [target](const StaffModel& saved) {
                EventBusManager::eventBus().fire(SaveStaffSuccessfullyEvent{});
                if (AppNavigator* navigator = navigatorKey()) {
                    navigator->pop();
                }
                // The cast gives null if the target was deleted or is of another type, and its
                // update is then skipped.
                if (auto* updater = qobject_cast<StaffUpdateTarget*>(target.data())) {
                    updater->onUpdateStaff(saved);
                }
            };
            EventBusManager::eventBus().fire(SaveStaffEvent{std::move(done)});
            posted = true;
        });
    }
    // A posted save ends the busy state with its answer.
    if (!posted) {
        self->setSaving(false);
    }
}

EnterStaffInfoHolder::~EnterStaffInfoHolder() {
    if (m_cubit) {
        m_cubit->close();
    }
}

// A value that is not exactly a StaffModel is stored but leaves the current cubit in place;
// makeNew is the way to an empty form.
void EnterStaffInfoHolder::setStaff(const QVariant& staff) {
    m_staff = staff;
    if (staff.metaType() == QMetaType::fromType<StaffModel>()) {
        replace(staff.value<StaffModel>());
    }
}

void EnterStaffInfoHolder::makeNew() {
    replace(std::nullopt);
}

// The old cubit is closed before the new one subscribes, so one SaveStaffEvent does not start two
// saves. Its deletion is deferred because the view can still refer to it until cubitChanged makes
// it read the new one.
void EnterStaffInfoHolder::replace(std::optional<StaffModel> staff) {
    if (m_cubit) {
        m_cubit->close();
        m_cubit.release()->deleteLater();
    }
    m_cubit = std::make_unique<EnterStaffInfoCubit>(std::move(staff));
    Q_EMIT cubitChanged();
}
