/*
 * Walks a folder tree and sorts its media files into one map for each kind, keyed by MediaKey of
 * the name without its extension. The kind comes from the extension alone; no file is opened. A
 * bad name or a clash of keys is noted in the result and the walk goes on.
 */
#include "tools/material/SourceFolder.h"

#include <system_error>

namespace material {

const std::map<std::string, SourceFile>& SourceFolder::Of(MediaKind kind) const
{
    switch (kind) {
    case MediaKind::Photo: return photos;
    case MediaKind::Recording: return recordings;
    case MediaKind::Bitmap: return bitmaps;
    }
    return photos;
}

SourceFolder ListSourceFolder(const fs::path& root)
{
    std::error_code ec;
    if (!fs::is_directory(root, ec))
        throw MaterialError("'" + root.string() + "' is not a folder");
    SourceFolder folder;
    folder.root = root;
    // With these options, links to folders are not followed. The error code keeps the constructor
    // from throwing its own exception, so the caller gets a MaterialError.
    fs::recursive_directory_iterator it(root, fs::directory_options::none, ec), end;
    if (ec)
        throw MaterialError("cannot list '" + root.string() + "': " + ec.message());
    for (; it != end; it.increment(ec)) {
        if (ec)
            throw MaterialError("cannot list '" + root.string() + "': " + ec.message());
        const fs::path& path = it->path();
        std::string name = path.filename().string();
        if (!name.empty() && name[0] == '.') {
            // Must be called before the iterator moves on, or the walk would enter the hidden
            // folder.
            if (it->is_directory(ec))
                it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(ec))
            continue;
        auto kind = KindOfExtension(path.extension().string());
        if (!kind)
            continue;
        std::string key = MediaKey(path.stem().string());
        if (key.empty()) {
            folder.warnings.push_back("'" + path.string() + "': skipped, its name has characters with no Windows-1250 " +
                                      "form (emoji, other alphabets): rename it if an item needs it");
            continue;
        }
        // The cast is valid because folder itself is not const; it lets Of choose the map for
        // writing too.
        auto& files = *const_cast<std::map<std::string, SourceFile>*>(&folder.Of(*kind));
        // emplace keeps the file listed first, so a third file with the same key is reported
        // against that one.
        auto [at, added] = files.emplace(key, SourceFile{path, *kind});
        if (!added) {
            // Listing order depends on the file system; name the two in a fixed order.
            std::string a = at->second.path.string(), b = path.string();
            if (b < a)
                std::swap(a, b);
            folder.faults.push_back("'" + a + "' and '" + b +
                                    "' have names equal after lower-casing; keep one of them");
        }
    }
    return folder;
}

} // namespace material
