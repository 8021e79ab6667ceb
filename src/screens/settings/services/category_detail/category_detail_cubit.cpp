/*
 * Creates, renames and deletes one service category through the API client and fires
 * ModifyServiceSelectedEvent after an accepted change. The views enter through save, askDelete and
 * openActions, which pass the read-only guard and then the staff passcode before a request starts.
 * The request methods ask for neither, so a direct caller has to do that first. What happens after
 * a request, such as popping pages, travels along as a callback. Since the cubit can be destroyed
 * during a wait, the view paths hold it in a QPointer and test it afterwards.
 */
#include "screens/settings/services/category_detail/category_detail_cubit.h"

#include "components/theme/theme.h"

#include <QPointer>

#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "core/logging/app_logger.h"
#include "routes/app_navigator.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "utils/animation_loading.h"
#include "utils/dialog_utils.h"

namespace {

// The navigator is looked up when the callback runs, not when it is built, because a whole request
// lies between the two. popPages(2) pops twice; zero or a negative count pops nothing.
std::function<void()> popPages(int pages) {
    return [pages] {
        if (AppNavigator* navigator = navigatorKey()) {
            for (int i = 0; i < pages; ++i) {
                navigator->pop();
            }
        }
    };
}

// actionSheet tells the choices apart by these values: 1 deletes, 2 edits. The picker's own sheet
// numbers them the other way round, so the two lists can't be swapped.
QList<SheetAction> categoryActions() {
    SheetAction remove;
    remove.text = QString::fromLatin1("Delete");
    remove.value = 1;
    remove.color = QColor(theme::rgb::dangerText);
    remove.destructive = true;
    SheetAction edit;
    edit.text = QString::fromLatin1("Edit");
    edit.value = 2;
    return {remove, edit};
}

QCoro::Task<QVariant> confirmDialog() {
    return DialogUtils::showMyDiaLog(
        QUrl(QString::fromLatin1("qrc:/qt/qml/Plumeo/screens/settings/services/category_detail/"
                                 "DeleteCategoryDialog.qml")));
}

}  // namespace

// m_name reads m_category, not the parameter, which has been moved from by then. This needs
// m_category to stay declared before m_name.
CategoryDetailCubit::CategoryDetailCubit(std::optional<ServiceCategoryDTO> category,
                                         QObject* parent)
    : CubitMixin<CategoryDetailState>(CategoryDetailState{}, parent),
      m_category(std::move(category)),
      m_name(m_category ? m_category->name.value_or(QString()) : QString()) {}

void CategoryDetailCubit::setName(const QString& name) {
    if (name == m_name) {
        return;
    }
    m_name = name;
    Q_EMIT nameChanged();
}

// An empty result means the text passes. It is static so that the picker can run the same check
// without a cubit.
QString CategoryDetailCubit::requiredCheck(const QString& text) {
    return text.isEmpty() ? QStringLiteral("Name is a required field") : QString();
}

bool CategoryDetailCubit::validate() {
    // With no form on screen there is no field to show an error, so the check is skipped and
    // m_nameError keeps its value.
    if (m_forms == 0) {
        return true;
    }
    m_nameError = requiredCheck(m_name);
    Q_EMIT nameErrorChanged();
    return m_nameError.isEmpty();
}

void CategoryDetailCubit::onEdit() {
    emit(CategoryDetailState{true});
    Q_EMIT focusRequested();
}

// m_category picks the branch: without one the name is added, with one it is renamed. bgFetch
// leaves out the loading dots and the success toast, but a failure toast still appears.
QCoro::Task<bool> CategoryDetailCubit::onModifyCategory(std::function<void()> callback,
                                                        bool bgFetch) {
    if (!validate()) {
        co_return false;
    }
    QPointer<CategoryDetailCubit> self(this);
    const auto client = getIt().get<PlatformPlumeoAIClient>();
    if (!m_category) {
        if (!bgFetch) {
            AnimationLoading::showDotLoading();
        }
        ServiceCategoryDTO body;
        body.name = m_name;
        bool ok = false;
        try {
            // An exception leaves ok false, so a thrown error and a refused request take the same
            // path below. From here on only locals and parameters are used, because the cubit may
            // be gone; reading a member would first need a test of self.
            ok = (co_await client->addNewServiceCategory(body)).success == true;
        } catch (...) {
            logError(QString::fromLatin1("add service category failed"),
                     {.error = currentLoggedError()});
        }
        // A failed add does not run the callback, so with save the page stays open and the typed
        // name is kept.
        if (!ok) {
            DialogUtils::showFailedToast(QString::fromLatin1("Add new category failed"));
            AnimationLoading::dismiss();
            co_return false;
        }
        if (!bgFetch) {
            DialogUtils::showSuccessToast(QString::fromLatin1("Add new category successfully"));
        }
        EventBusManager::eventBus().fire(ModifyServiceSelectedEvent{});
        if (callback) {
            callback();
        }
        AnimationLoading::dismiss();
        co_return true;
    }
    const QString id = m_category->id.value_or(QString());
    // Nothing to send: there is no id, or "Hair" is still "Hair". The callback runs all the same,
    // so Save closes the page, while the result is false because the server accepted nothing.
    if (id.isEmpty() || m_name == m_category->name.value_or(QString())) {
        AnimationLoading::dismiss();
        if (callback) {
            callback();
        }
        co_return false;
    }
    if (!bgFetch) {
        AnimationLoading::showDotLoading();
    }
    // The request starts from a full copy, so the category's other fields go back to the server as
    // they were.
    ServiceCategoryDTO body = *m_category;
    body.name = m_name;
    bool ok = false;
    try {
        ok = (co_await client->updateServiceCategory(id, body)).success == true;
    } catch (...) {
        logError(
            QString::fromLatin1("update service category failed"),
            {.error = currentLoggedError(), .attrs = {{QString::fromLatin1("category.id"), id}}});
    }
    if (ok) {
        if (!bgFetch) {
            DialogUtils::showSuccessToast(QString::fromLatin1("Update category successfully"));
        }
        EventBusManager::eventBus().fire(ModifyServiceSelectedEvent{});
        AnimationLoading::dismiss();
        if (callback) {
            callback();
        }
        co_return true;
    }
    AnimationLoading::dismiss();
    // Unlike a failed add, a refused rename still runs the callback, so the pages pop and the
    // toast is what reports the failure.
    if (callback) {
        callback();
    }
    DialogUtils::showFailedToast(QString::fromLatin1("Update category failed"));
    co_return false;
}

QCoro::Task<> CategoryDetailCubit::deleteCategory(std::function<void()> callback) {
    // The id is copied before the wait, so the rest of the coroutine needs no member. A new
    // category has no id and ends here without a request or callback.
    const QString id = m_category ? m_category->id.value_or(QString()) : QString();
    if (id.isEmpty()) {
        co_return;
    }
    AnimationLoading::showDotLoading();
    bool ok = false;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        ok = (co_await client->deleteCategoryService(id)).success == true;
    } catch (...) {
        logError(
            QString::fromLatin1("delete service category failed"),
            {.error = currentLoggedError(), .attrs = {{QString::fromLatin1("category.id"), id}}});
    }
    // The callback is skipped on failure. The picker relies on this: it takes the callback as
    // proof that the server deleted the category.
    if (!ok) {
        DialogUtils::showFailedToast(QString::fromLatin1("Delete category failed"));
        AnimationLoading::dismiss();
        co_return;
    }
    DialogUtils::showSuccessToast(QString::fromLatin1("Delete category successfully"));
    EventBusManager::eventBus().fire(ModifyServiceSelectedEvent{});
    AnimationLoading::dismiss();
    if (callback) {
        callback();
    }
}

QCoro::Task<> CategoryDetailCubit::onQuickAdd(QString name,
                                              std::function<void(ServiceCategoryDTO)> callback) {
    ServiceCategoryDTO body;
    body.name = name;
    std::optional<ServiceCategoryDTO> created;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        const BaseResponse<ServiceCategoryDTO> r = co_await client->addNewServiceCategory(body);
        if (r.success == true) {
            // If the server sends no data back, the caller gets the body that was sent, which
            // holds just the name. Without an id, the picker gives such a row no "more" actions.
            created = r.data.value_or(body);
        }
    } catch (...) {
        logError(QString::fromLatin1("quick add service category failed"),
                 {.error = currentLoggedError()});
    }
    if (!created) {
        co_return;
    }
    EventBusManager::eventBus().fire(ModifyServiceSelectedEvent{});
    if (callback) {
        callback(*created);
    }
}

void CategoryDetailCubit::save(int pages) {
    QPointer<CategoryDetailCubit> self(this);
    DataConstants::checkReadOnlyInvoke([self, pages] {
        if (!self) {
            return;
        }
        // Creating asks the permission that names categories; a rename the one that
        // edits them.
        const StaffPermissionType permission = self->isNew()
                                                   ? StaffPermissionType::createServiceCategory
                                                   : StaffPermissionType::accessEditServiceDetail;
        StaffPasscodeToAction::verifyPasscode(
            [self, pages] {
                if (self) {
                    // The returned task is dropped, but the coroutine runs on; the popping is done
                    // by the callback, not by this caller.
                    self->onModifyCategory(popPages(pages));
                }
            },
            permission, {}, self);
    });
}

QCoro::Task<bool> CategoryDetailCubit::confirmDelete() {
    const QVariant answer = co_await confirmDialog();
    co_return answer.toBool();
}

void CategoryDetailCubit::askDelete(int pages) {
    QPointer<CategoryDetailCubit> self(this);
    DataConstants::checkReadOnlyInvoke([self, pages] {
        if (!self) {
            return;
        }
        // The coroutine lambda captures nothing and takes its values as parameters, which are
        // copied into the coroutine frame. Captures would live in the temporary lambda object and
        // be gone once the first co_await suspends.
        [](QPointer<CategoryDetailCubit> self, int pages) -> QCoro::Task<> {
            const bool yes = co_await self->confirmDelete();
            if (!yes || !self) {
                co_return;
            }
            StaffPasscodeToAction::verifyPasscode(
                [self, pages] {
                    if (self) {
                        // With pages at 0 or below the callback is empty, so a delete from a pane
                        // leaves the navigation alone.
                        self->deleteCategory(pages > 0 ? popPages(pages) : std::function<void()>());
                    }
                },
                StaffPermissionType::deleteServiceCategory, {}, self);
        }(self, pages);
    });
}

void CategoryDetailCubit::openActions() {
    actionSheet();
}

QCoro::Task<> CategoryDetailCubit::actionSheet() {
    QPointer<CategoryDetailCubit> self(this);
    // The sheet stays up until a choice ends it: "Delete" answered no returns to it.
    while (self) {
        const QList<SheetAction> actions = categoryActions();
        auto sheet = DialogUtils::showActionSheet(actions);
        const QVariant choice = co_await std::move(sheet);
        if (!self) {
            co_return;
        }
        if (choice.toInt() == 2) {
            self->onEdit();
            co_return;
        }
        // A result that is neither action, including one that doesn't convert to a number and so
        // reads as 0, ends the loop.
        if (choice.toInt() != 1) {
            co_return;
        }
        const bool yes = co_await self->confirmDelete();
        if (!self) {
            co_return;
        }
        if (yes) {
            bool deleted = false;
            QPointer<CategoryDetailCubit> guard(self);
            DataConstants::checkReadOnlyInvoke([&] {
                StaffPasscodeToAction::verifyPasscode(
                    [guard] {
                        if (guard) {
                            guard->deleteCategory(popPages(1));
                        }
                    },
                    StaffPermissionType::deleteServiceCategory, {}, guard);
                // Set when the guard lets the block run, so it means that the passcode step was
                // started, not that the server has deleted anything. If the guard refuses, it
                // stays false and the sheet is shown again.
                deleted = true;
            });
            if (deleted) {
                co_return;
            }
        }
    }
}
