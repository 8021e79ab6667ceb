#pragma once

#include <QCoro/QCoroTask>

// Signs the gallery in as one of the stand-in's demo logins, through the sign-in
// operation, and starts the session of the login's first shop, writing the session
// values that the sign-in and the shop choice write.
namespace gallery_session {

// Throws std::runtime_error when the sign-in or the shop is refused.
QCoro::Task<> signIn(bool asStaff);

}  // namespace gallery_session
