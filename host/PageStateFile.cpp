/*
 * Keeps the page states of several modules in one JSON document and converts between its UTF-8
 * text and the host's Windows-1250 pairs. Reading and saving pass the bytes through the same
 * structure check, so the code after it can index the document without testing again. A save reads
 * the file anew, replaces one module's entry and writes the whole document back, which is how the
 * other modules' states survive.
 */
#include "host/PageStateFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "host/PrivateFiles.h"
#include "platform/text/Cp1250.h"

namespace {

// The whole file, when it is a document of page states; null otherwise.
bool ParseStates(std::string_view bytes, nlohmann::json& doc)
{
    doc = nlohmann::json::parse(bytes, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return false;
    auto modules = doc.find("modules");
    if (modules == doc.end() || !modules->is_object())
        return false;
    // One malformed entry rejects the whole document, even when another module is asked for: a
    // missing "state" or a number in place of a string is enough.
    for (const auto& [id, entry] : modules->items()) {
        if (!entry.is_object())
            return false;
        auto state = entry.find("state");
        if (state == entry.end() || !state->is_object())
            return false;
        for (const auto& [name, value] : state->items())
            if (!value.is_string())
                return false;
    }
    return true;
}

} // namespace

LoadedPageState LoadPageState(const std::string& path, const std::string& moduleId)
{
    LoadedPageState loaded;
    std::string bytes, error;
    bool missing = false;
    if (!privatefiles::ReadWholeFile(path, bytes, missing, error)) {
        // No file at all is an ordinary first use, neither found nor damaged. One that exists but
        // cannot be read counts as damaged and stays in place, with keptAs empty.
        loaded.damaged = !missing;
        return loaded;
    }
    loaded = ParsePageState(bytes, moduleId);
    if (loaded.damaged)
        privatefiles::KeepAside(path, loaded.keptAs, error);
    return loaded;
}

LoadedPageState ParsePageState(std::string_view bytes, const std::string& moduleId)
{
    LoadedPageState loaded;
    nlohmann::json doc;
    if (!ParseStates(bytes, doc)) {
        loaded.damaged = true;
        return loaded;
    }
    const auto& modules = doc["modules"];
    auto entry = modules.find(moduleId);
    if (entry == modules.end())
        return loaded;
    loaded.found = true;
    for (const auto& [name, value] : (*entry)["state"].items())
        loaded.state.push_back({Utf8ToAnsi(name), Utf8ToAnsi(value.get<std::string>())});
    // The JSON object gives its names in UTF-8 byte order, which can differ from the order Compare
    // gives, so the pairs are sorted again as PageState requires.
    std::stable_sort(loaded.state.begin(), loaded.state.end(),
                     [](const auto& a, const auto& b) { return a.first.Compare(b.first) < 0; });
    return loaded;
}

bool SavePageState(const std::string& path, const std::string& moduleId, const PageState& state,
                   const std::string& saved, std::string& error)
{
    std::string bytes;
    bool missing = false;
    nlohmann::json doc;
    if (!privatefiles::ReadWholeFile(path, bytes, missing, error) || !ParseStates(bytes, doc)) {
        // A file that is there but cannot be read is never written over: kept for a look first.
        std::string kept;
        if (!missing && !privatefiles::KeepAside(path, kept, error))
            return false;
        // A failed parse can leave doc discarded or of the wrong shape, so the new document starts
        // from an empty object.
        doc = nlohmann::json::object();
    }
    doc["format"] = 1;
    if (!doc.contains("modules"))
        doc["modules"] = nlohmann::json::object();
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [name, value] : state)
        values[AnsiToUtf8(name)] = AnsiToUtf8(value);
    doc["modules"][moduleId] = {{"saved", saved}, {"state", values}};
    return privatefiles::ReplacePrivateFile(path, doc.dump(1) + "\n", error);
}
