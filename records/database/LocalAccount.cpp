// SPDX-License-Identifier: MIT
#include "database/LocalAccount.h"

#include <pwd.h>
#include <unistd.h>

namespace mirelon {

QString LocalAccount() {
    if (const passwd* account = getpwuid(geteuid()); account != nullptr && account->pw_name != nullptr) {
        return QString::fromLocal8Bit(account->pw_name);
    }
    return QString::number(geteuid());
}

} // namespace mirelon
