/*
 * Backs the category picker: it lists and filters categories, ticks the ones the holder has
 * selected, and adds, renames or deletes them. m_working is the full list and m_shown the filtered
 * one that row indexes refer to. Quick add, rename and delete pass the read-only guard and a staff
 * passcode, then send their request through a short-lived CategoryDetailCubit. Accepted changes
 * update both lists and the holder, then post the full list as UpdateCategories. Each coroutine
 * tests a QPointer to the model after a wait, before touching members.
 */
#include "screens/settings/services/category_picker/pick_categories_model.h"

#include "components/theme/theme.h"

#include <QVariantMap>
#include <memory>

#include "constants/data_constants.h"
#include "core/events/event_bus.h"
#include "core/events/service_events.h"
#include "screens/settings/services/category_detail/category_detail_cubit.h"
#include "screens/settings/services/service_detail/service_detail_cubit.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "utils/app_utils.h"
#include "utils/dialog_utils.h"

namespace {

// moreSheet reads these values: 1 edits, 2 deletes.
QList<SheetAction> moreActions() {
    SheetAction edit;
    edit.text = QString::fromLatin1("Edit");
    edit.value = 1;
    SheetAction remove;
    remove.text = QString::fromLatin1("Delete");
    remove.value = 2;
    remove.color = QColor(theme::rgb::dangerText);
    remove.destructive = true;
    return {edit, remove};
}

QCoro::Task<QVariant> deleteQuestion() {
    return DialogUtils::showMyDiaLog(
        QUrl(QString::fromLatin1("qrc:/qt/qml/Plumeo/screens/settings/services/category_detail/"
                                 "DeleteCategoryDialog.qml")));
}

}  // namespace

PickCategoriesModel::PickCategoriesModel(QObject* parent) : QObject(parent) {}

PickCategoriesModel::~PickCategoriesModel() = default;

void PickCategoriesModel::setHolder(ServiceDetailCubit* holder) {
    if (m_holder == holder) {
        return;
    }
    m_holder = holder;
    if (m_holder) {
        // A state change in the holder redraws the ticks only. Its categories are copied once, on
        // the next line, so later changes to them have to come through setCategories.
        connect(m_holder, &BaseCubit::stateChanged, this, &PickCategoriesModel::rowsChanged);
        setCategories(m_holder->categories());
    }
    Q_EMIT holderChanged();
}

void PickCategoriesModel::setCategories(QList<ServiceCategoryDTO> categories) {
    m_working = std::move(categories);
    m_shown = m_working;
    Q_EMIT rowsChanged();
}

QVariantList PickCategoriesModel::rows() const {
    QVariantList out;
    const QList<ServiceCategoryDTO> selected =
        m_holder ? m_holder->state().selectedCategories : QList<ServiceCategoryDTO>();
    for (const ServiceCategoryDTO& c : m_shown) {
        // Selection is matched by id, so a renamed category keeps its tick.
        const bool ticked = std::any_of(selected.cbegin(), selected.cend(),
                                        [&](const ServiceCategoryDTO& s) { return s.id == c.id; });
        // hasMore is false without an id, because renaming and deleting both need one; openMore
        // makes the same test.
        out.append(QVariantMap{{QStringLiteral("name"), c.name.value_or(QString())},
                               {QStringLiteral("ticked"), ticked},
                               {QStringLiteral("hasMore"), !c.id.value_or(QString()).isEmpty()}});
    }
    return out;
}

// Only remembers the text, as the name for quickAdd; the filtering is done by search. After
// "Nails", typing a trailing space changes nothing and signals nothing.
void PickCategoriesModel::setTyped(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed != m_searchText) {
        m_searchText = trimmed;
        Q_EMIT searchTextChanged();
        Q_EMIT rowsChanged();
    }
}

// Matches any part of the name, ignoring case: "NA" finds "Nails". It filters from m_working each
// time, so deleting a letter brings rows back, and an empty text restores the full list.
void PickCategoriesModel::search(const QString& text) {
    const QString needle = text.trimmed().toLower();
    if (needle.isEmpty()) {
        m_shown = m_working;
    } else {
        m_shown.clear();
        for (const ServiceCategoryDTO& c : m_working) {
            if (c.name.value_or(QString()).toLower().contains(needle)) {
                m_shown.append(c);
            }
        }
    }
    Q_EMIT rowsChanged();
}

// The index counts filtered rows: during a search, row 0 may be the fifth entry of m_working.
void PickCategoriesModel::tapRow(int index) {
    if (m_holder && index >= 0 && index < m_shown.size()) {
        m_holder->onPickCategory(m_shown.at(index));
    }
}

void PickCategoriesModel::setBusy(bool busy) {
    if (m_busy != busy) {
        m_busy = busy;
        Q_EMIT busyChanged();
    }
}

// Sends the full list even during a search, so listeners don't take a filtered result for the
// whole catalogue.
void PickCategoriesModel::postList() {
    EventBusManager::eventBus().fire(UpdateCategories{m_working});
}

void PickCategoriesModel::putFirst(const ServiceCategoryDTO& category) {
    m_working.prepend(category);
    // Dropping the filter makes the new row visible whatever was searched for.
    m_shown = m_working;
    Q_EMIT rowsChanged();
    if (m_holder) {
        m_holder->onPickCategory(category);
    }
    postList();
}

void PickCategoriesModel::replaceById(const ServiceCategoryDTO& category) {
    const auto it = std::find_if(m_working.begin(), m_working.end(),
                                 [&](const ServiceCategoryDTO& c) { return c.id == category.id; });
    // An unknown id changes nothing and posts nothing.
    if (it == m_working.end()) {
        return;
    }
    *it = category;
    m_shown = m_working;
    Q_EMIT rowsChanged();
    // The holder's selection stores its own copies of the categories, so it has to be told of the
    // new values separately.
    if (m_holder) {
        m_holder->updateCategoryInfo(category);
    }
    postList();
}

QCoro::Task<> PickCategoriesModel::quickAdd() {
    if (m_busy) {
        co_return;
    }
    bool allowed = false;
    // The guard runs the lambda only when changes are allowed. The flag is a local captured by
    // reference and read right after, so this works only while the guard calls back before it
    // returns.
    DataConstants::checkReadOnlyInvoke([&] { allowed = true; });
    if (!allowed) {
        co_return;
    }
    QPointer<PickCategoriesModel> self(this);
    setBusy(true);
    // Copied before the wait, since the search text can change while the passcode is being
    // entered.
    const QString name = m_searchText;
    bool passed = false;
    // Points at a local of this coroutine. Awaiting the gate below keeps that local alive for as
    // long as the callback may run.
    const std::function<void()> pass = [&passed] { passed = true; };
    auto gate =
        StaffPasscodeToAction::verifyPasscode(pass, StaffPermissionType::createServiceCategory);
    co_await std::move(gate);
    if (!self) {
        co_return;
    }
    if (passed) {
        // A holder for this one quick add.
        auto adder = std::make_unique<CategoryDetailCubit>();
        // Runs only for a created category, before the awaited quick add completes. A failed add
        // therefore leaves the list as it was.
        const std::function<void(ServiceCategoryDTO)> done = [self](ServiceCategoryDTO created) {
            if (self) {
                self->putFirst(created);
            }
        };
        auto adding = adder->onQuickAdd(name, done);
        co_await std::move(adding);
        adder->close();
    }
    // Reached after a declined passcode and a failed add too, so the picker doesn't stay busy.
    if (self) {
        setBusy(false);
    }
}

void PickCategoriesModel::openMore(int index) {
    if (index < 0 || index >= m_shown.size() ||
        m_shown.at(index).id.value_or(QString()).isEmpty()) {
        return;
    }
    AppUtils::unfocus();
    // The category is handed over by value because its index may no longer fit once the sheet
    // closes.
    moreSheet(m_shown.at(index));
}

// Shows the sheet again after a delete that was declined or failed; an edit, an accepted delete or
// any other answer ends the loop.
QCoro::Task<> PickCategoriesModel::moreSheet(ServiceCategoryDTO category) {
    QPointer<PickCategoriesModel> self(this);
    // One holder for this action sheet's actions.
    QPointer<CategoryDetailCubit> actions = new CategoryDetailCubit(category, this);
    while (self) {
        const QList<SheetAction> actionsList = moreActions();
        auto sheet = DialogUtils::showActionSheet(actionsList);
        const QVariant choice = co_await std::move(sheet);
        if (!self) {
            co_return;
        }
        if (choice.toInt() == 1) {
            // The position is looked up again, as a search or another change may have moved the
            // row while the sheet was open.
            const qsizetype at = m_shown.indexOf(category);
            openModify(static_cast<int>(at));
            break;
        }
        if (choice.toInt() == 2) {
            // Another action of the picker is still running, so the delete is not started and the
            // sheet returns.
            if (m_busy) {
                continue;
            }
            co_await deleteCategory(category, actions.data());
            if (!self || m_lastDeleteAccepted) {
                break;
            }
            continue;
        }
        break;
    }
    if (actions) {
        actions->close();
        actions->deleteLater();
    }
}

QCoro::Task<> PickCategoriesModel::deleteCategory(ServiceCategoryDTO category,
                                                  CategoryDetailCubit* actions) {
    QPointer<PickCategoriesModel> self(this);
    // The task returns no value, so this flag carries the outcome to moreSheet. It is cleared
    // first so that an earlier delete can't count for this one; only the callback below sets it.
    m_lastDeleteAccepted = false;
    QPointer<CategoryDetailCubit> holder(actions);
    setBusy(true);
    const QVariant answer = co_await deleteQuestion();
    if (!self) {
        co_return;
    }
    setBusy(false);
    if (!answer.toBool() || !holder) {
        co_return;
    }
    bool allowed = false;
    DataConstants::checkReadOnlyInvoke([&] { allowed = true; });
    if (!allowed) {
        co_return;
    }
    bool passed = false;
    const std::function<void()> pass = [&passed] { passed = true; };
    auto gate =
        StaffPasscodeToAction::verifyPasscode(pass, StaffPermissionType::deleteServiceCategory);
    co_await std::move(gate);
    if (!self || !holder || !passed) {
        co_return;
    }
    // CategoryDetailCubit::deleteCategory calls this on success only, and before its task
    // completes, so moreSheet sees the flag as soon as its wait ends.
    const std::function<void()> removed = [self, category] {
        // Only an accepted delete changes the lists and the selection.
        if (!self) {
            return;
        }
        const auto sameId = [&](const ServiceCategoryDTO& c) { return c.id == category.id; };
        // Removing from both lists keeps an active search in place, unlike putFirst and
        // replaceById, which reset it.
        self->m_working.removeIf(sameId);
        self->m_shown.removeIf(sameId);
        Q_EMIT self->rowsChanged();
        if (self->m_holder) {
            for (const ServiceCategoryDTO& c : self->m_holder->state().selectedCategories) {
                if (c.id == category.id) {
                    self->m_holder->onRemoveCategory(c);
                    // The loop must stop here: onRemoveCategory may change the very selection
                    // being walked, and c refers into it.
                    break;
                }
            }
        }
        self->postList();
        self->m_lastDeleteAccepted = true;
    };
    auto deleting = holder->deleteCategory(removed);
    co_await std::move(deleting);
}

// An index outside the shown rows leaves the target empty, which modifyDone takes as a request to
// add. A valid one fills the form with that category's name.
void PickCategoriesModel::openModify(int index) {
    m_modifyTarget.reset();
    if (index >= 0 && index < m_shown.size()) {
        m_modifyTarget = m_shown.at(index);
    }
    m_modifyName = m_modifyTarget ? m_modifyTarget->name.value_or(QString()) : QString();
    m_modifyError.clear();
    m_modifyOpen = true;
    m_modifyBusy = false;
    Q_EMIT modifyChanged();
}

void PickCategoriesModel::setModifyName(const QString& name) {
    if (name != m_modifyName) {
        m_modifyName = name;
        Q_EMIT modifyChanged();
    }
}

void PickCategoriesModel::closeModify() {
    m_modifyOpen = false;
    m_modifyBusy = false;
    Q_EMIT modifyChanged();
}

void PickCategoriesModel::modifyCancel() {
    closeModify();
}

// Finishes the form: without a target it adds a category, with one it renames it. m_modifyBusy
// turns away a second tap while the first is still waiting.
QCoro::Task<> PickCategoriesModel::modifyDone() {
    if (m_modifyBusy || !m_modifyOpen) {
        co_return;
    }
    bool allowed = false;
    DataConstants::checkReadOnlyInvoke([&] { allowed = true; });
    if (!allowed) {
        co_return;
    }
    QPointer<PickCategoriesModel> self(this);
    m_modifyBusy = true;
    const QString typed = m_modifyName;
    const QString trimmed = typed.trimmed();
    if (!m_modifyTarget) {
        m_modifyError = CategoryDetailCubit::requiredCheck(typed);
        Q_EMIT modifyChanged();
        if (!m_modifyError.isEmpty()) {
            m_modifyBusy = false;
            co_return;
        }
        auto adder = std::make_unique<CategoryDetailCubit>();
        std::optional<ServiceCategoryDTO> created;
        // Writing to a local by reference works because the add is awaited in this same frame.
        // created stays empty when the add fails, and the form then stays open.
        const std::function<void(ServiceCategoryDTO)> done = [&created](ServiceCategoryDTO c) {
            created = c;
        };
        auto adding = adder->onQuickAdd(trimmed, done);
        co_await std::move(adding);
        if (!self) {
            co_return;
        }
        m_modifyBusy = false;
        if (created) {
            closeModify();
            putFirst(*created);
        }
        co_return;
    }
    // A copy, because openModify can replace m_modifyTarget during the waits below.
    const ServiceCategoryDTO target = *m_modifyTarget;
    // "Hair " against "Hair" counts as unchanged and closes without a passcode or a request.
    if (trimmed == target.name.value_or(QString())) {
        closeModify();
        co_return;
    }
    // A rename passes the gate of the category's edits.
    bool passed = false;
    const std::function<void()> pass = [&passed] { passed = true; };
    auto gate =
        StaffPasscodeToAction::verifyPasscode(pass, StaffPermissionType::accessEditServiceDetail);
    co_await std::move(gate);
    if (!self) {
        co_return;
    }
    // The form stays open with the typed name, ready for another try.
    if (!passed) {
        m_modifyBusy = false;
        Q_EMIT modifyChanged();
        co_return;
    }
    auto renamer = std::make_unique<CategoryDetailCubit>(target);
    // validate passes everything when no form is attached. Attaching one makes an empty name fail
    // before a request is sent, with the message left in nameError.
    renamer->attachForm();
    renamer->setName(typed);
    // The empty callback and bgFetch keep the rename quiet apart from a failure toast; this
    // coroutine closes the form itself.
    auto renaming = renamer->onModifyCategory(std::function<void()>(), true);
    const bool accepted = co_await std::move(renaming);
    if (!self) {
        co_return;
    }
    m_modifyError = renamer->nameError();
    m_modifyBusy = false;
    Q_EMIT modifyChanged();
    // Only a failed name check leaves a message here, so that case keeps the form open, while a
    // refusal by the server goes on to close it.
    if (!m_modifyError.isEmpty()) {
        co_return;
    }
    // A refused rename hands nothing back: the picker keeps the server's name.
    closeModify();
    if (accepted) {
        // Built from the target's copy, so everything but the name carries over into the list.
        ServiceCategoryDTO renamed = target;
        renamed.name = trimmed;
        replaceById(renamed);
    }
}
