#include "tools/material/Build.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>

#include "platform/text/Casing.h"
#include "platform/text/Cp1250.h"
#include "resdat/ResDatFile.h"
#include "tools/material/Cleanup.h"
#include "tools/material/Convert.h"
#include "tools/material/Needs.h"
#include "tools/material/Scratch.h"
#include "tools/material/ScenarioSource.h"
#include "tools/material/SourceFolder.h"
#include "tools/resdat/ArchiveWriter.h"

namespace material {

namespace {

std::string where(const NeededEntry& e)
{
    return "block " + std::to_string(e.block + 1) + ", item " + std::to_string(e.item + 1);
}

// One entry of the archive being made.
struct Planned {
    NeededEntry need;
    const SourceFile* file = nullptr;  // converted from this file
    bool synthesized = false;          // else said by espeak-ng
    std::string fromBase;              // else taken from the base archive (these bytes)
    bool fromBaseSet = false;
    fs::path made;                     // the converted file, once made
    std::vector<std::string> notes;    // what the conversion found wrong with the file
};

// The files below `root` by the entry names they were written for ("\\" between folders),
// lower-cased as the reader's keys; nothing when something there is not a plain file or has a
// name no entry can have.
std::optional<std::set<std::string>> filesAsEntries(const fs::path& root)
{
    std::set<std::string> names;
    std::error_code ec;
    fs::recursive_directory_iterator it(root, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        if (it->is_directory(ec))
            continue;
        if (!it->is_regular_file(ec) || it->is_symlink(ec))
            return std::nullopt;
        std::string rel = it->path().lexically_relative(root).generic_string();
        std::replace(rel.begin(), rel.end(), '/', '\\');
        if (!IsRepresentable(rel))
            return std::nullopt;
        names.insert(AnsiLowerCase(Utf8ToAnsi(rel)).str());
    }
    if (ec)
        return std::nullopt;
    return names;
}

// Whether `--content` may write `root`: a folder that is not there or empty, or one this tool
// wrote before, whose files are exactly the entries of the archive it went with (the one being
// replaced) or of the one being made. Anything else may be the user's own, and is not touched.
std::string contentRefusal(const fs::path& root, const fs::path& out, const std::vector<AnsiString>& names)
{
    std::error_code ec;
    if (!fs::exists(root, ec) || (fs::is_directory(root, ec) && fs::is_empty(root, ec)))
        return {};
    std::string refusal = "--content: '" + root.string() +
                          "' is not empty and was not made by this tool; it is left as it is: choose a new or empty folder";
    if (!fs::is_directory(root, ec))
        return refusal;
    std::optional<std::set<std::string>> present = filesAsEntries(root);
    if (!present)
        return refusal;
    std::set<std::string> made;
    for (const AnsiString& n : names)
        made.insert(AnsiLowerCase(n).str());
    if (*present == made)
        return {};
    if (IsRepresentable(out.string())) {
        RESDATFILE previous(Utf8ToAnsi(out.string()));
        std::set<std::string> before;
        for (const FILEENTRY& e : previous.entries)
            before.insert(e.name.str());
        if (previous.status == 0 && *present == before)
            return {};
    }
    return refusal;
}

// Every member as a file below `root`, "\\" in a name read as a folder: the archive unpacked, with
// the letter case of its names, for tools and tests that read the entries as files. Written into
// a folder of its own beside `root` first, which then takes the place of the one before.
std::string writeContent(const fs::path& root, const std::vector<ArchiveMember>& members)
{
    std::error_code ec;
    Temporary staging(TemporaryFolderBeside(root));
    // Readable as the folder it replaces was, not for its owner alone as a work folder is.
    fs::permissions(staging.path(), fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                                        fs::perms::others_exec, fs::perm_options::add, ec);
    for (const ArchiveMember& m : members) {
        fs::path to = staging.path();
        std::string part;
        for (char c : AnsiToUtf8(m.name) + "\\") {
            if (c != '\\') {
                part += c;
                continue;
            }
            if (part.empty() || part == "." || part == "..")
                return "cannot write the entry '" + AnsiToUtf8(m.name) + "' as a file";
            to /= part;
            part.clear();
        }
        fs::create_directories(to.parent_path(), ec);
        if (m.source.empty()) {
            std::ofstream f(to, std::ios::binary);
            f.write(m.bytes.data(), static_cast<std::streamsize>(m.bytes.size()));
            if (!f)
                return "cannot write '" + to.string() + "'";
        } else {
            fs::copy_file(m.source, to, fs::copy_options::overwrite_existing, ec);
            if (ec)
                return "cannot write '" + to.string() + "': " + ec.message();
        }
    }
    fs::path old = staging.path();
    old += ".old";
    bool replacing = fs::exists(root, ec);
    if (replacing)
        fs::rename(root, old, ec);
    if (!ec)
        fs::rename(staging.path(), root, ec);
    if (ec)
        return "cannot write '" + root.string() + "': " + ec.message();
    staging.Kept();
    if (replacing)
        fs::remove_all(old, ec);
    return "";
}

} // namespace

namespace {

int build(const BuildOptions& o, std::ostream& out, std::ostream& err)
{
    std::vector<std::string> faults;
    Scratch scratch;
    fs::path scenarioFile = o.source / kScenarioFile;
    ScenarioSource scenario = ReadScenarioSource(scenarioFile);
    faults = scenario.faults;
    std::vector<std::string> warnings = scenario.warnings;
    SourceFolder folder = ListSourceFolder(o.source);
    faults.insert(faults.end(), folder.faults.begin(), folder.faults.end());
    warnings.insert(warnings.end(), folder.warnings.begin(), folder.warnings.end());

    std::vector<Planned> plan;
    std::set<std::string> usedFiles;
    std::unique_ptr<RESDATFILE> base;
    bool baseTried = false;
    for (NeededEntry& need : NeededEntries(scenario.levels, scratch.path())) {
        Planned p;
        p.need = std::move(need);
        const auto& files = folder.Of(p.need.kind);
        auto found = files.find(p.need.key);
        if (found != files.end()) {
            p.file = &found->second;
            usedFiles.insert(found->second.path.string());
        } else if (p.need.block < 0) {
            // The training form's own entries: the sample's, unless the folder has its own.
            if (!baseTried) {
                baseTried = true;
                if (!o.base.empty() && IsRepresentable(o.base.string())) {
                    base = std::make_unique<RESDATFILE>(Utf8ToAnsi(o.base.string()));
                    if (base->status != 0)
                        base.reset();
                }
            }
            int index = base ? base->FindEntry(p.need.name) : -1;
            if (index >= 0) {
                std::vector<char> bytes = base->ReadEntry(index);
                p.fromBase.assign(bytes.begin(), bytes.end());
                p.fromBaseSet = true;
            } else if (p.need.spoken) {
                p.synthesized = true;
            } else {
                faults.push_back("'" + AnsiToUtf8(p.need.name) + "': not in the folder, and no sample archive to take it from (" +
                                 (o.base.empty() ? std::string("none given") : "'" + o.base.string() + "' cannot be read") +
                                 ")");
            }
        } else if (p.need.kind == MediaKind::Recording && p.need.words.empty()) {
            faults.push_back(where(p.need) + ": the module looks for a recording without words ('" +
                             AnsiToUtf8(p.need.name) + "'): give the item's line the words before its name");
        } else if (p.need.kind == MediaKind::Recording) {
            p.synthesized = true;
        } else {
            faults.push_back(where(p.need) + ": no photograph '" + p.need.words + "' (" + p.need.words +
                             ".jpg, .png, .webp or .heic) in '" + o.source.string() + "'");
        }
        plan.push_back(std::move(p));
    }

    if (!o.content.empty()) {
        std::vector<AnsiString> names = {AnsiString(kScenarioFile)};
        for (const Planned& p : plan)
            names.push_back(p.need.name);
        if (std::string why = contentRefusal(o.content, o.out, names); !why.empty()) {
            err << "nomiga-material: " << why << "\nnomiga-material: nothing written to '" << o.out.string() << "'\n";
            return 1;
        }
    }

    // Convert and synthesize in parallel; faults are gathered, so one run names them all.
    Converter converter(o.cache, scratch.path(), o.allowLong);
    std::vector<Planned*> todo;
    for (Planned& p : plan)
        if (p.file || p.synthesized)
            todo.push_back(&p);
    std::atomic<std::size_t> next{0};
    std::size_t done = 0, step = std::max<std::size_t>(1, todo.size() / 40);
    std::mutex lock;
    auto worker = [&] {
        for (std::size_t i; (i = next++) < todo.size();) {
            Planned& p = *todo[i];
            std::string fault;
            Converted made;
            try {
                made = p.file ? converter.Convert(p.file->path, p.need.kind) : converter.Speak(p.need.words);
                p.made = made.file;
            } catch (const std::exception& e) {
                fault = e.what();
            }
            std::lock_guard g(lock);
            if (!fault.empty())
                faults.push_back(fault);
            for (const std::string& note : made.notes)
                warnings.push_back("'" + p.file->path.string() + "': " + note);
            ++done;
            if (done % step == 0 || done == todo.size())
                err << "nomiga-material: item " << done << " of " << todo.size() << '\n' << std::flush;
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < std::max(1, o.jobs); ++t)
        threads.emplace_back(worker);
    for (auto& t : threads)
        t.join();

    // Notes of files used more than once are said once, in an order that does not depend on
    // the threads.
    std::sort(warnings.begin(), warnings.end());
    warnings.erase(std::unique(warnings.begin(), warnings.end()), warnings.end());
    for (const std::string& w : warnings)
        err << "nomiga-material: warning: " << w << '\n';
    if (!faults.empty()) {
        for (const std::string& f : faults)
            err << "nomiga-material: " << f << '\n';
        err << "nomiga-material: " << faults.size() << (faults.size() == 1 ? " fault" : " faults")
            << "; nothing written to '" << o.out.string() << "'\n";
        return 1;
    }

    // The archive: the scenario text and every entry, in the reader's order.
    std::vector<std::pair<std::string, ArchiveMember>> keyed;
    keyed.emplace_back(AnsiLowerCase(AnsiString(kScenarioFile)).str(),
                       MemoryMember(AnsiString(kScenarioFile), scenario.text.str()));
    for (Planned& p : plan) {
        ArchiveMember m;
        if (p.fromBaseSet) {
            m = MemoryMember(p.need.name, p.fromBase);
        } else {
            m.name = p.need.name;
            m.type = ResTypeFromName(AnsiLowerCase(p.need.name));
            m.size = static_cast<std::uint32_t>(fs::file_size(p.made));
            m.source = p.made;
        }
        keyed.emplace_back(AnsiLowerCase(p.need.name).str(), std::move(m));
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ArchiveMember> members;
    for (auto& k : keyed)
        members.push_back(std::move(k.second));
    if (ArchiveDirectorySize(members) > kResDirectoryLimit) {
        err << "nomiga-material: the scenario names too many entries for one archive's directory (" << members.size()
            << " entries); nothing written to '" << o.out.string() << "'\n";
        return 1;
    }
    // Written to a file of this run's own beside the output, renamed onto it when complete:
    // the archive before stays whole until then, also when two builds write the same one.
    try {
        Temporary tmp(TemporaryFileBeside(o.out));
        {
            std::ofstream file(tmp.path(), std::ios::binary | std::ios::trunc);
            if (!file)
                throw MaterialError("cannot write '" + tmp.path().string() + "'");
            WriteArchive(file, members);
            file.close();
            if (!file)
                throw MaterialError("cannot write '" + tmp.path().string() + "' (is the disk full?)");
        }
        std::error_code ec;
        fs::rename(tmp.path(), o.out, ec);
        if (ec)
            throw MaterialError("cannot write '" + o.out.string() + "': " + ec.message());
        tmp.Kept();
    } catch (const std::exception& e) {
        err << "nomiga-material: " << e.what() << '\n';
        return 1;
    }

    if (!o.content.empty()) {
        std::string why = writeContent(o.content, members);
        if (!why.empty()) {
            err << "nomiga-material: " << why << '\n';
            return 1;
        }
    }

    // The summary.
    std::map<MediaKind, int> counts;
    int fromSample = 0;
    std::vector<const Planned*> synthesized;
    for (const Planned& p : plan) {
        ++counts[p.need.kind];
        fromSample += p.fromBaseSet;
        if (p.synthesized)
            synthesized.push_back(&p);
    }
    int items = 0;
    for (const auto& level : scenario.levels)
        items += level.Size();
    out << o.out.string() << ": " << scenario.levels.size() << " blocks, " << items << " items; "
        << members.size() << " entries (" << counts[MediaKind::Photo] << " photographs, " << counts[MediaKind::Recording]
        << " recordings, " << counts[MediaKind::Bitmap] << " bitmaps); " << converter.Made() << " converted now, "
        << todo.size() - static_cast<std::size_t>(converter.Made()) << " from the cache, " << fromSample
        << " from the sample\n";
    if (!synthesized.empty()) {
        out << "Synthesized with espeak-ng, " << synthesized.size()
            << " (record them yourself and put the files in the folder under these names):\n";
        for (const Planned* p : synthesized)
            out << "  " << (p->need.block >= 0 ? where(p->need) : std::string("training form")) << ": " << p->need.words
                << ".wav\n";
    }
    std::vector<std::string> unused;
    for (const auto* files : {&folder.photos, &folder.recordings, &folder.bitmaps})
        for (const auto& [key, f] : *files)
            if (!usedFiles.count(f.path.string()))
                unused.push_back(fs::relative(f.path, o.source).string());
    if (!unused.empty()) {
        std::sort(unused.begin(), unused.end());
        out << "Not used by the scenario, " << unused.size() << " (a name that differs from the word?):\n";
        for (const std::string& u : unused)
            out << "  " << u << '\n';
    }
    return 0;
}

} // namespace

int BuildCommand(const BuildOptions& o, std::ostream& out, std::ostream& err)
{
    try {
        return build(o, out, err);
    } catch (const std::exception& e) {
        err << "nomiga-material: " << e.what() << "\nnomiga-material: nothing written to '" << o.out.string() << "'\n";
        return 1;
    }
}

} // namespace material
