/*
 * Loads the shop's blacklisted phone numbers, edits them in memory and sends the whole list back
 * on save. The state keeps two lists, the edited one and the last loaded or saved one, and their
 * difference decides canSave. Adding and removing touch only the edited list; a successful load or
 * save makes both equal again. Requests run as coroutines that check whether the cubit still
 * exists before using it after a wait.
 */
#include "screens/settings/blacklist/blacklist_cubit.h"

#include <QPointer>

#include "constants/data_constants.h"
#include "core/api/auth/auth_api_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "models/blacklist/req_blacklist.h"
#include "utils/dialog_utils.h"

namespace {

void logFailure(const QString& message, const LoggedError& error) {
    logError(message, {.error = error});
}

// An empty list still produces a phone entry, with no numbers in it.
ReqBlacklist phoneList(const QStringList& phones) {
    BlacklistDataDTO entry;
    entry.type = BlacklistType::phone;
    entry.data = phones;
    ReqBlacklist body;
    body.backlistData = QList<BlacklistDataDTO>{entry};
    return body;
}

}  // namespace

BlacklistCubit::BlacklistCubit(QObject* parent) : CubitMixin<BlacklistState>({}, parent) {
    getBlacklist();
}

// Only ";" separates, so spaces inside a number stay: " 555 1 ;; 555 2;" gives "555 1" and "555
// 2".
QStringList BlacklistCubit::pieces(const QString& input) {
    QStringList out;
    for (const QString& piece : input.split(QLatin1Char(';'))) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty()) {
            out.append(trimmed);
        }
    }
    return out;
}

// The comparison includes order: removing the first of two numbers and adding it again puts it
// last, which counts as a change. Requiring loaded keeps a failed first load from being saved over
// the server's list.
bool BlacklistCubit::canSave() const {
    return state().loaded && state().blacklistPhone != state().kBlacklistPhone;
}

QCoro::Task<> BlacklistCubit::getBlacklist() {
    QPointer<BlacklistCubit> self(this);
    emit(state().copyWith([](BlacklistState& s) { s.isLoading = true; }));
    std::optional<BaseResponse<ReqBlacklist>> answer;
    // The error is carried out of the handler so that success and failure share the same check and
    // state update below.
    std::optional<LoggedError> failure;
    const std::unique_ptr<AuthApiClient> client = getIt().get<AuthApiClient>();
    try {
        answer = co_await client->getBlacklist();
    } catch (...) {
        failure = currentLoggedError();
    }
    if (!self) {
        co_return;
    }
    if (failure) {
        logFailure(QStringLiteral("blacklist load failed"), *failure);
    }
    // A failed load only ends the loading mark; the lists and loaded stay as they were.
    BlacklistState next = state();
    next.isLoading = false;
    if (answer && answer->success == true) {
        next.loaded = true;
        const QList<BlacklistDataDTO> groups =
            answer->data ? answer->data->backlistData.value_or(QList<BlacklistDataDTO>())
                         : QList<BlacklistDataDTO>();
        // The first phone entry decides and later ones are not read. An entry without data leaves
        // both lists unchanged.
        for (const BlacklistDataDTO& group : groups) {
            if (group.type == BlacklistType::phone) {
                if (group.data) {
                    next.blacklistPhone = *group.data;
                    next.kBlacklistPhone = *group.data;
                }
                break;
            }
        }
    }
    emit(std::move(next));
    // Slots that run during emit may destroy the cubit, so it is checked once more.
    if (self) {
        Q_EMIT focusInput();
    }
}

void BlacklistCubit::inputChanged(const QString& text) {
    emit(state().copyWith([&text](BlacklistState& s) { s.enableAdd = !text.isEmpty(); }));
}

void BlacklistCubit::addInput(const QString& text) {
    onAddItem(pieces(text));
}

// Numbers already on the list are skipped: with "1" listed, adding "1" and "2" gives "1", "2". The
// input is cleared and focused again even when nothing was added.
void BlacklistCubit::onAddItem(const QStringList& added) {
    const QStringList before = state().blacklistPhone;
    QStringList next = before;
    for (const QString& piece : added) {
        if (!before.contains(piece)) {
            next.append(piece.trimmed());
        }
    }
    Q_EMIT clearInput();
    emit(state().copyWith([&next](BlacklistState& s) {
        s.blacklistPhone = next;
        s.enableAdd = false;
    }));
    Q_EMIT focusInput();
}

void BlacklistCubit::onRemove(const QString& phone) {
    QStringList next = state().blacklistPhone;
    // Removes the first match; an unknown number emits no state.
    if (next.removeOne(phone)) {
        emit(state().copyWith([&next](BlacklistState& s) { s.blacklistPhone = next; }));
    }
}

void BlacklistCubit::save() {
    if (!canSave()) {
        return;
    }
    QPointer<BlacklistCubit> self(this);
    DataConstants::checkReadOnlyInvoke([self] {
        if (self) {
            self->onSetBlacklist();
        }
    });
}

QCoro::Task<> BlacklistCubit::onSetBlacklist() {
    QPointer<BlacklistCubit> self(this);
    // Copied before the wait, so the numbers that were sent are the ones recorded as saved.
    const QStringList phones = state().blacklistPhone;
    bool saved = false;
    const std::unique_ptr<AuthApiClient> client = getIt().get<AuthApiClient>();
    try {
        const auto answer = co_await client->setBlacklist(phoneList(phones));
        // An answer without data counts as a failure, just like false.
        saved = answer.data == true;
    } catch (...) {
        logFailure(QStringLiteral("blacklist save failed"), currentLoggedError());
    }
    if (!saved) {
        DialogUtils::showFailedToast(QStringLiteral("Some thing went wrong! Please try again"));
        co_return;
    }
    // The toasts do not use the cubit, so the result is shown even after the page is closed.
    DialogUtils::showSuccessToast(QStringLiteral("Set blacklist successfully"));
    if (!self) {
        co_return;
    }
    // Both lists are equal in the new state, so canSave turns off. loaded must be set again here,
    // or later edits could not be saved.
    BlacklistState fresh;
    fresh.blacklistPhone = phones;
    fresh.kBlacklistPhone = phones;
    fresh.loaded = true;
    emit(std::move(fresh));
}
