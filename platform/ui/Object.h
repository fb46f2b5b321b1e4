#pragma once
// TObject: the root of the platform's classes; ClassName() is the run-time name of the object's
// own class, which decides how the parameter-list walk and the name prefixing treat a control.
// TPersistent: the root of the value objects that can be copied with Assign (fonts, pictures).

#include <functional>

#include "platform/text/AnsiString.h"

class TObject {
public:
    virtual ~TObject() = default;
    // The name of the object's most derived class without namespaces ("TPanel", "ControlPanel").
    virtual AnsiString ClassName() const;
};

class TPersistent : public TObject {
};

// The click-style event: the object that raised it.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Calls an event handler through a copy, so that a handler that replaces or frees the object
// holding it finishes safely.
template <class F, class... A>
inline void Fire(const F& handler, A&&... args)
{
    if (handler) {
        F copy = handler;
        copy(std::forward<A>(args)...);
    }
}
