#pragma once
// The therapist's source folder: the scenario text and the photographs, recordings and bitmaps
// anywhere below it, each matched with the archive by the words of its name (MediaKey).

#include <map>
#include <string>
#include <vector>

#include "tools/material/Material.h"

namespace material {

struct SourceFile {
    fs::path path;
    MediaKind kind;
};

struct SourceFolder {
    fs::path root;
    // Files by key, one map per kind.
    std::map<std::string, SourceFile> photos, recordings, bitmaps;
    // Faults found while listing: two files of one kind with equal keys.
    std::vector<std::string> faults;
    // Files passed over, with the reason: a name without a Windows-1250 form.
    std::vector<std::string> warnings;

    const std::map<std::string, SourceFile>& Of(MediaKind kind) const;
};

// Lists the folder. Hidden files and folders (a leading ".") and files of other kinds are
// passed over. Throws MaterialError when `root` is not a folder.
SourceFolder ListSourceFolder(const fs::path& root);

} // namespace material
