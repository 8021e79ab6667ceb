/*
 * Runs sign-in, sign-up and password reset over the store's "accounts" array. Handlers find the
 * account by user name through accountIndex, change a copy and write it back at the same index. A
 * new account cannot sign in until its sign-up code is confirmed. A reset takes three calls in
 * order: forgot issues a code, confirm-forgot checks it, and new-password uses it up and stores
 * the password. The two kinds of code are kept apart by their subjects.
 */
#include "routes/auth_routes.h"

#include "local_router.h"
#include "local_store.h"
#include "routes/route_support.h"
#include "routes/verification_codes.h"

using namespace route_support;

namespace {

const QString kAccounts = QStringLiteral("accounts");

QString field(const LocalRequest& request, const char* key) {
    return request.jsonObject().value(QLatin1String(key)).toString();
}

// The account a user name names: an e-mail address (any case) or a phone in any form.
qsizetype accountIndex(const LocalStore& store, const QString& username) {
    // Gives the index of the first match, or -1 for a blank or unknown name. Callers must test for
    // -1 before they use accountAt.
    const QJsonArray accounts = store.collection(kAccounts);
    const QString wanted = username.trimmed();
    if (wanted.isEmpty()) {
        return -1;
    }
    for (qsizetype i = 0; i < accounts.size(); ++i) {
        const QJsonObject a = accounts.at(i).toObject();
        // An at sign decides how the name is read: with one it is compared only with "username",
        // without one only with the phone. An account signed up by phone is therefore found by its
        // number in the forms samePhone accepts.
        if (wanted.contains(QLatin1Char('@'))) {
            if (a.value(QStringLiteral("username"))
                    .toString()
                    .compare(wanted, Qt::CaseInsensitive) == 0) {
                return i;
            }
        } else if (samePhone(wanted,
                             a.value(QStringLiteral("phoneCode")).toString(QStringLiteral("1")),
                             a.value(QStringLiteral("phone")).toString())) {
            return i;
        }
    }
    return -1;
}

QJsonObject accountAt(const LocalStore& store, qsizetype i) {
    return store.collection(kAccounts).at(i).toObject();
}

// The subject of an account's sign-up code: its phone with the country code, so that a code
// asked for before the account exists (GET /verify) is the same one.
QString signUpSubject(const QJsonObject& account) {
    // A missing country code counts as "1", the same default as in accountIndex and signUp. The
    // defaults must agree, or a code would be issued under one subject and looked up under
    // another.
    return phoneDigits(account.value(QStringLiteral("phoneCode")).toString(QStringLiteral("1")) +
                       account.value(QStringLiteral("phone")).toString());
}

QString resetSubject(const QJsonObject& account) {
    // The prefix keeps reset codes from being taken for sign-up codes. Using the account's id
    // makes the subject the same whether the user typed an e-mail address or a phone.
    return QStringLiteral("reset:") + account.value(QStringLiteral("id")).toString();
}

bool isConfirmed(const QJsonObject& account) {
    // Only an explicit false blocks sign-in, so stored accounts without the field count as
    // confirmed; signUp is what writes false.
    return account.value(QStringLiteral("confirmed")).toBool(true);
}

LocalReply signIn(LocalStore& store, const LocalRequest& request) {
    const qsizetype i = accountIndex(store, field(request, "username"));
    // The index is tested first, so accountAt is not called with -1. An unknown name and a wrong
    // password get the same answer, and the unconfirmed state is told only after the password
    // matched.
    if (i < 0 || accountAt(store, i).value(QStringLiteral("password")).toString() !=
                     field(request, "password")) {
        return refusal(400, QStringLiteral("SIGNINFAILED"),
                       QStringLiteral("Incorrect username or password"));
    }
    const QJsonObject account = accountAt(store, i);
    if (!isConfirmed(account)) {
        return refusal(400, QStringLiteral("USERNOTVERIFIED"),
                       QStringLiteral("User is not confirmed."));
    }
    QJsonArray& sessions = store.collection(QStringLiteral("sessions"));
    // Tokens are numbered from the session count: with four sessions stored, the next pair ends in
    // 5. Numbers stay unique as long as sessions are only added.
    const QString n = QString::number(sessions.size() + 1);
    const QJsonObject session{
        {QStringLiteral("accessToken"), QStringLiteral("session-access-") + n},
        {QStringLiteral("refreshToken"), QStringLiteral("session-refresh-") + n},
        {QStringLiteral("userId"), account.value(QStringLiteral("id"))}};
    sessions.append(session);
    // The roles go into the answer only; the stored session keeps the tokens and the user id.
    QJsonObject answer = session;
    answer.insert(QStringLiteral("roles"), account.value(QStringLiteral("roles")));
    return LocalReply::envelope(answer);
}

// Checks the input, then that the phone is free, and only then adds the account, so a refusal
// leaves the store unchanged. It issues no code itself.
LocalReply signUp(LocalStore& store, const LocalRequest& request) {
    const QJsonObject body = request.jsonObject();
    const QString code = body.value(QStringLiteral("phoneCode")).toString(QStringLiteral("1"));
    const QString phone = phoneDigits(body.value(QStringLiteral("phoneNumber")).toString());
    const QString password = body.value(QStringLiteral("password")).toString();
    if (phone.isEmpty() || password.size() < 8) {
        return refusal(
            422, QStringLiteral("SIGNUPFAILED"),
            QStringLiteral("A phone number and a password of 8 characters or more are needed."));
    }
    // The country code and number are joined so that the lookup compares the full phone; the same
    // text becomes the account's user name.
    if (accountIndex(store, code + phone) >= 0) {
        return refusal(
            400, QStringLiteral("USEREXISTS"),
            QStringLiteral("This phone number is already registered, please try to login."));
    }
    const QString id = newId(store, QStringLiteral("user"));
    const QJsonObject account{{QStringLiteral("id"), id},
                              {QStringLiteral("username"), code + phone},
                              {QStringLiteral("phoneCode"), code},
                              {QStringLiteral("phone"), phone},
                              {QStringLiteral("password"), password},
                              {QStringLiteral("roles"), QJsonArray{QStringLiteral("Admin")}},
                              {QStringLiteral("firstName"), body.value(QStringLiteral("name"))},
                              {QStringLiteral("shopIds"), QJsonArray{}},
                              {QStringLiteral("confirmed"), false}};
    store.collection(kAccounts).append(account);
    QJsonObject echo = body;
    echo.remove(QStringLiteral("password"));
    // The answer repeats the request but carries the password as null, so the key is there without
    // its value.
    echo.insert(QStringLiteral("password"), QJsonValue());
    echo.insert(QStringLiteral("userId"), id);
    return LocalReply::envelope(echo);
}

}  // namespace

void registerAuthRoutes(LocalRouter& router, LocalStore& store) {
    router.on("POST", QStringLiteral("/auth/signin"),
              [&store](const LocalRequest& r) { return signIn(store, r); });
    router.on("POST", QStringLiteral("/auth/signup"),
              [&store](const LocalRequest& r) { return signUp(store, r); });

    router.on("POST", QStringLiteral("/auth/signup/confirm"), [&store](const LocalRequest& r) {
        const qsizetype i = accountIndex(store, field(r, "username"));
        if (i < 0) {
            return refusal(400, QStringLiteral("USERNOTFOUND"),
                           QStringLiteral("User does not exist"));
        }
        QJsonObject account = accountAt(store, i);
        // The account is marked as confirmed only after the code is accepted; a wrong code leaves
        // it as it was.
        if (!confirmCode(store, signUpSubject(account), field(r, "code"))) {
            return refusal(400, QStringLiteral("CONFIRMSIGNUPFAILED"),
                           QStringLiteral("Invalid code"));
        }
        account.insert(QStringLiteral("confirmed"), true);
        // The account above is a copy, so the change is lost without this replace. The index still
        // holds because nothing has altered the array's order since the lookup.
        store.collection(kAccounts).replace(i, account);
        return LocalReply::envelope(true);
    });

    router.on("POST", QStringLiteral("/auth/signup/resend-code"), [&store](const LocalRequest& r) {
        const qsizetype i = accountIndex(store, field(r, "username"));
        if (i < 0) {
            return refusal(400, QStringLiteral("USERNOTFOUND"),
                           QStringLiteral("User does not exist"));
        }
        // Uses the same subject as the confirm route, which is what lets that route find the code.
        issueCode(store, signUpSubject(accountAt(store, i)), QStringLiteral("sign-up"));
        return LocalReply::envelope(true);
    });

    router.on("POST", QStringLiteral("/auth/user/forgot"), [&store](const LocalRequest& r) {
        const qsizetype i = accountIndex(store, field(r, "username"));
        if (i < 0) {
            return refusal(400, QStringLiteral("FORGETPASSWORDFAILED"),
                           QStringLiteral("User does not exist"));
        }
        issueCode(store, resetSubject(accountAt(store, i)), QStringLiteral("password-reset"));
        return LocalReply::envelope(QStringLiteral("A code was sent"));
    });

    router.on("POST", QStringLiteral("/auth/user/confirm-forgot"), [&store](const LocalRequest& r) {
        const qsizetype i = accountIndex(store, field(r, "username"));
        // An unknown user gets the same answer as a wrong code, and the index test comes first to
        // keep accountAt from being called with -1. Success changes no password; it only lets the
        // new-password call go ahead.
        if (i < 0 || !confirmCode(store, resetSubject(accountAt(store, i)), field(r, "code"))) {
            return refusal(400, QStringLiteral("FORGOTPASSWORDCONFIRMATIONFAILED"),
                           QStringLiteral("Invalid code"));
        }
        return LocalReply::envelope(QStringLiteral("Code confirmed"));
    });

    // A new password only after the account's reset code was confirmed; the code is then used up.
    router.on("POST", QStringLiteral("/auth/user/new-password"), [&store](const LocalRequest& r) {
        const qsizetype i = accountIndex(store, field(r, "username"));
        const QString password = field(r, "newPassword");
        if (i < 0) {
            return refusal(400, QStringLiteral("FORGETPASSWORDFAILED"),
                           QStringLiteral("User does not exist"));
        }
        QJsonObject account = accountAt(store, i);
        // The length is checked before the code is taken. In the other order a password that is
        // too short would use up the confirmed code, and the user would have to ask for a new one.
        if (password.size() < 8) {
            return refusal(422, QStringLiteral("PASSWORDTOOSHORT"),
                           QStringLiteral("The password must be more than 8 characters long."));
        }
        if (!takeConfirmedCode(store, resetSubject(account))) {
            return refusal(400, QStringLiteral("FORGOTPASSWORDCONFIRMATIONFAILED"),
                           QStringLiteral("Invalid code"));
        }
        account.insert(QStringLiteral("password"), password);
        // Reached only once the code has been taken, so a second new password needs the whole
        // reset again from the forgot call.
        store.collection(kAccounts).replace(i, account);
        return LocalReply::envelope(QStringLiteral("Password changed"));
    });
}
