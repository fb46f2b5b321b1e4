#pragma once
// What the entry points do with an exception that reaches them: nothing raised inside the
// module crosses into the host. A platform exception's message is shown to the user; any other
// exception is first turned into a platform exception with an empty message, which is shown the
// same way. Nothing escapes from the showing itself.

#include <exception>
#include <functional>

#include "platform/text/Exception.h"

// How the message reaches the user.
enum class ErrorDisplay {
    ExceptionDisplay,  // the application's exception display (an error dialog)
    MessageBox,        // a plain message box with the application's title
};

// The platform exception for whatever is being handled now (call inside a catch block): the
// exception itself when it is one, else a new one with an empty message.
Exception CurrentAsPlatformException();

// Shows `e` as `display` says; does nothing when there is no application to show it with.
void ShowError(const Exception& e, ErrorDisplay display) noexcept;

// Runs `body`; when it raises, the exception is shown as `display` says and false is returned.
bool RunGuarded(const std::function<void()>& body, ErrorDisplay display) noexcept;
