// SPDX-License-Identifier: MIT
#include "OutputCheck.h"

#include <cerrno>
#include <cstring>

namespace mirelon {

// Gives a command's exit code only after flushing its output, and 1 when writing failed.
int CheckedOutput(int code, std::FILE* output, std::FILE* messages) {
    errno = 0;
    const bool flushed = std::fflush(output) == 0;
    // ferror also remembers a write that failed before this flush, which could itself succeed.
    if (flushed && !std::ferror(output)) {
        return code;
    }
    const int error = errno;
    std::fprintf(messages, "mirelon : écriture sur la sortie standard impossible%s%s\n", error ? " : " : "",
                 error ? std::strerror(error) : "");
    return 1;
}

} // namespace mirelon
