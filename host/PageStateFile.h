#pragma once
// A patient's saved settings pages: `page-state.json` in the patient's folder, one page state a
// module, as JSON (UTF-8):
//
//   {"format": 1, "modules": {"Nomiga": {"saved": "2026-12-31 09:03:10",
//                                        "state": {"NomigaCkPoziom": "1", ...}}}}
//
// Written atomically (a temporary file renamed over it). A file that cannot be read as such is
// kept beside under another name and counts as no saved state.

#include <string>
#include <string_view>

#include "host/PageState.h"

struct LoadedPageState {
    bool found = false;        // a state for the module was read
    bool damaged = false;      // the file was there but could not be read as page states
    std::string keptAs;        // where the damaged file was put (empty when it could not be moved)
    PageState state;
};

// Reads the module's state. A damaged file is moved aside (`damaged`, `keptAs`).
LoadedPageState LoadPageState(const std::string& path, const std::string& moduleId);
// The module's state in the bytes of such a file: `found` and the state, or `damaged`.
LoadedPageState ParsePageState(std::string_view bytes, const std::string& moduleId);
// Writes the module's state, keeping the other modules' states of the file; `saved` is the time
// as text. False with the reason when it cannot be written.
bool SavePageState(const std::string& path, const std::string& moduleId, const PageState& state,
                   const std::string& saved, std::string& error);
