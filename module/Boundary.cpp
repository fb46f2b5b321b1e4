/*
 * Catches whatever a guarded body throws, turns it into a platform exception, shows it and reports
 * false to the caller.
 */
#include "module/Boundary.h"

#include "platform/ui/Application.h"

Exception CurrentAsPlatformException()
{
    try {
        // Rethrows the exception being handled so that its type picks the branch; with none being
        // handled this ends the program.
        throw;
    } catch (const Exception& e) {
        return e;
    } catch (...) {
        return Exception(AnsiString());
    }
}

void ShowError(const Exception& e, ErrorDisplay display) noexcept
{
    if (!Application)
        return;
    try {
        if (display == ErrorDisplay::ExceptionDisplay)
            Application->ShowException(&e);
        else
            Application->MessageBox(e.Message, Application->Title, MB_OK);
    } catch (...) {
        // The message could not be shown; the caller still reports the failure.
    }
}

bool RunGuarded(const std::function<void()>& body, ErrorDisplay display) noexcept
{
    try {
        body();
        return true;
    } catch (...) {
        // Copying the exception can itself throw; the inner handler then settles for an empty
        // message, so nothing leaves this noexcept function.
        Exception shown = [] {
            try {
                return CurrentAsPlatformException();
            } catch (...) {
                return Exception(AnsiString());
            }
        }();
        ShowError(shown, display);
        return false;
    }
}
