/*
 * Reads four U3_ environment variables into a U3Env on the first call to U3 and caches it;
 * SetU3Env replaces the cached copy, also before any read.
 */
#include "platform/U3Env.h"

#include <QtGlobal>
#include <optional>

namespace platform {

U3Env U3Env::FromEnvironment() {
    U3Env e;
    e.hostExecPath = qEnvironmentVariable("U3_HOST_EXEC_PATH");
    e.devicePath = qEnvironmentVariable("U3_DEVICE_PATH");
    e.deviceExecPath = qEnvironmentVariable("U3_DEVICE_EXEC_PATH");
    e.deviceDocumentPath = qEnvironmentVariable("U3_DEVICE_DOCUMENT_PATH");
    return e;
}

namespace {
std::optional<U3Env>& cached() {
    static std::optional<U3Env> env;
    return env;
}
}  // namespace

const U3Env& U3() {
    // Later changes to the environment are not seen here.
    if (!cached()) cached() = U3Env::FromEnvironment();
    return *cached();
}

void SetU3Env(const U3Env& env) {
    cached() = env;
}

}  // namespace platform
