#pragma once
// The platform's exception classes: Exception carries a message text (Windows-1250);
// EConvertError is raised by the text-to-number and text-to-time conversions.

#include <exception>

#include "platform/text/AnsiString.h"

class Exception : public std::exception {
public:
    explicit Exception(AnsiString message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }
    AnsiString Message;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};
