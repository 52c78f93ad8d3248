// SPDX-License-Identifier: MIT
// Failures end a cascade by unwinding as one of these; the application shows the message.
#pragma once

#include <exception>
#include <string>

namespace mirelon {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A silent abort: unwinds like any failure but is never shown.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

// A text that passes the character check but is not a number a field can store.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

} // namespace mirelon
