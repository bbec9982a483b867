#pragma once
// The four variables the U3 launcher sets, read once through this one place. A variable
// that is unset or empty reads as the empty text. Tests replace the values with SetU3Env.
#include <QString>

namespace platform {

struct U3Env {
    QString hostExecPath;        // U3_HOST_EXEC_PATH: the launcher's folder on the host
    QString devicePath;          // U3_DEVICE_PATH: the drive
    QString deviceExecPath;      // U3_DEVICE_EXEC_PATH: the program's folder on the drive
    QString deviceDocumentPath;  // U3_DEVICE_DOCUMENT_PATH: the drive's document folder

    static U3Env FromEnvironment();
};

const U3Env& U3();
void SetU3Env(const U3Env& env);  // replaces the values read from the environment

}  // namespace platform
