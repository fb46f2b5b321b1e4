#include "tools/material/Convert.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <span>
#include <system_error>

#include "platform/sound/Wave.h"
#include "tools/material/Sniff.h"
#include "tools/material/Spawn.h"

namespace material {

namespace {

// Bump when a conversion changes, so that the cache makes everything again.
constexpr char kConversionVersion[] = "material-5";
// Where Debian keeps the sRGB colour profile that embedded profiles are converted to.
constexpr const char* kSrgbProfiles[] = {"/usr/share/color/icc/colord/sRGB.icc",
                                         "/usr/share/color/icc/ghostscript/srgb.icc"};

std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    if (!in)
        throw MaterialError("cannot read '" + p.string() + "'");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string hex(std::uint64_t v)
{
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// The first line of a tool's complaint, for a message on one line.
std::string firstLine(const std::string& text)
{
    std::size_t start = text.find_first_not_of(" \n\r\t");
    if (start == std::string::npos)
        return "no reason given";
    std::size_t end = text.find('\n', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void run(const std::vector<std::string>& argv, const fs::path& shown, const std::string& what)
{
    ProgramRun r = RunProgram(argv);
    if (r.status == 0)
        return;
    if (r.status == -1 || r.status == 127)
        throw MaterialError("cannot run " + argv[0] + " (is it installed? scripts/install-deps.sh installs it)");
    throw MaterialError("'" + shown.string() + "': " + what + " (" + argv[0] + ": " + firstLine(r.errors) + ")");
}

std::string srgbProfile()
{
    std::error_code ec;
    for (const char* p : kSrgbProfiles)
        if (fs::is_regular_file(p, ec))
            return p;
    return {};
}

void writeFile(const fs::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw MaterialError("cannot write the work file '" + p.string() + "'");
}

std::vector<std::string> readNotes(const fs::path& p)
{
    std::vector<std::string> notes;
    std::ifstream in(p, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            notes.push_back(line);
    return notes;
}

const char* kindInWords(MediaKind kind)
{
    switch (kind) {
    case MediaKind::Photo: return "a photograph";
    case MediaKind::Recording: return "a recording";
    case MediaKind::Bitmap: return "a bitmap";
    }
    return "";
}

const char* whatToDo(MediaKind kind)
{
    switch (kind) {
    case MediaKind::Photo: return "save it as JPEG or PNG, or give the right file";
    case MediaKind::Recording: return "save it as WAV, MP3, M4A, OGG or FLAC, or give the right file";
    case MediaKind::Bitmap: return "save it as a BMP, or give the right file";
    }
    return "";
}

// Samples of raw 16-bit little-endian mono PCM.
std::vector<std::int16_t> pcmSamples(std::string_view raw)
{
    std::vector<std::int16_t> s(raw.size() / 2);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<std::int16_t>(static_cast<unsigned char>(raw[2 * i]) |
                                         static_cast<unsigned char>(raw[2 * i + 1]) << 8);
    return s;
}

} // namespace

Converter::Converter(fs::path cache, fs::path scratch, bool allowLong) : scratch_(std::move(scratch)), allowLong_(allowLong)
{
    versions_ = kConversionVersion;
    for (const auto& argv : {std::vector<std::string>{"convert", "-version"}, std::vector<std::string>{"ffmpeg", "-version"},
                             std::vector<std::string>{"sox", "--version"}, std::vector<std::string>{"espeak-ng", "--version"},
                             std::vector<std::string>{"heif-convert", "--version"}})
        versions_ += "\n" + FirstLineOf(argv);
    versions_ += "\n" + LevellingVersion();
    // One folder per version of the conversions and the tools; those of other versions are
    // dropped, so that the cache does not grow with every upgrade.
    std::string version = hex(Fnv1a64(std::span(reinterpret_cast<const std::uint8_t*>(versions_.data()), versions_.size())));
    std::error_code ec;
    if (fs::is_directory(cache, ec))
        for (const auto& e : fs::directory_iterator(cache, ec)) {
            std::string name = e.path().filename().string();
            if (e.is_directory(ec) && name.size() == 16 && name != version &&
                name.find_first_not_of("0123456789abcdef") == std::string::npos)
                fs::remove_all(e.path(), ec);
        }
    cache_ = cache / version;
    fs::create_directories(cache_, ec);
    if (!fs::is_directory(cache_, ec))
        throw MaterialError("cannot create the cache folder '" + cache_.string() + "' (--cache chooses another)");
}

fs::path Converter::cached(const std::string& what, const std::string& bytes, const char* ext)
{
    std::string keyed = versions_ + '\0' + what + '\0' + bytes;
    auto h = Fnv1a64(std::span(reinterpret_cast<const std::uint8_t*>(keyed.data()), keyed.size()));
    return cache_ / (hex(h) + "-" + std::to_string(bytes.size()) + ext);
}

fs::path Converter::work()
{
    int n;
    {
        std::lock_guard lock(mutex_);
        n = ++jobs_;
    }
    // Made in the work folder as it is: once it is gone (the run is ending), no job starts.
    fs::path dir = scratch_ / ("job" + std::to_string(n));
    fs::create_directory(dir);
    return dir;
}

// A conversion in the cache, refused when it is a recording too long for a word.
Converted Converter::found(const fs::path& at, const fs::path& shown, MediaKind kind)
{
    Converted c{at, readNotes(fs::path(at) += ".notes")};
    std::error_code ec;
    if (kind == MediaKind::Recording && !allowLong_) {
        double seconds = static_cast<double>(fs::file_size(at, ec) - 44) / (2.0 * kSampleRate);
        if (!ec && seconds > kLongestRecording) {
            char text[200];
            std::snprintf(text, sizeof text,
                          "%.1f s long, more than a word (at most %.0f s): cut it to the word, or build with --allow-long",
                          seconds, kLongestRecording);
            throw MaterialError("'" + shown.string() + "': " + text);
        }
    }
    return c;
}

// Moves a finished conversion into the cache with its notes, and records that its result is
// already in its final form.
Converted Converter::store(const fs::path& made, const fs::path& at, const char* ext, const std::string& what,
                           const std::vector<std::string>& notes)
{
    std::error_code ec;
    std::string suffix = ".tmp" + made.parent_path().filename().string();
    // The notes go in first: a conversion seen in the cache always has its notes beside it.
    fs::path notesAt = fs::path(at) += ".notes";
    if (!notes.empty()) {
        std::string text;
        for (const std::string& n : notes)
            text += n + "\n";
        fs::path tmp = fs::path(notesAt) += suffix;
        writeFile(tmp, text);
        fs::rename(tmp, notesAt, ec);
    }
    fs::path tmp = fs::path(at) += suffix;
    fs::copy_file(made, tmp, fs::copy_options::overwrite_existing, ec);
    if (ec)
        throw MaterialError("cannot write to the cache '" + cache_.string() + "': " + ec.message() + " (--cache chooses another)");
    fs::rename(tmp, at, ec);  // atomic: builds sharing a cache never see half a file
    if (ec)
        throw MaterialError("cannot write to the cache '" + cache_.string() + "': " + ec.message() + " (--cache chooses another)");
    // The result as it would be read when given again: a wave, a JPEG or a bitmap.
    const char* decoder = what == "photo" ? "jpeg" : what == "bitmap" ? "bmp" : "wav";
    fs::path same = cached(what + '\0' + decoder, readAll(at), ext);
    if (!fs::exists(same, ec)) {
        fs::path tmp2 = fs::path(same) += suffix;
        fs::create_hard_link(at, tmp2, ec);
        if (ec)
            fs::copy_file(at, tmp2, fs::copy_options::overwrite_existing, ec);
        if (!ec)
            fs::rename(tmp2, same, ec);
    }
    {
        std::lock_guard lock(mutex_);
        ++made_;
    }
    return {at, notes};
}

Converted Converter::Convert(const fs::path& source, MediaKind kind)
{
    std::string bytes = readAll(source);
    Sniffed sniffed = SniffMedia(bytes);
    if (sniffed.kind != kind) {
        std::string is = sniffed.kind ? std::string(sniffed.name) : std::string(sniffed.name) + ", which this tool does not read";
        throw MaterialError("'" + source.string() + "' is not " + kindInWords(kind) + ": it is " + is + "; " + whatToDo(kind));
    }
    const char* outExt = kind == MediaKind::Photo ? ".jpg" : kind == MediaKind::Bitmap ? ".bmp" : ".wav";
    std::string what = kind == MediaKind::Photo ? "photo" : kind == MediaKind::Bitmap ? "bitmap" : "recording";
    fs::path at = cached(what + '\0' + sniffed.decoder, bytes, outExt);
    std::error_code ec;
    if (fs::exists(at, ec))
        return found(at, source, kind);
    fs::path dir = work();
    // The tools get a plain name of ours: nothing in a file's name can look like an option,
    // a protocol or a coder to them.
    fs::path in = dir / ("in." + std::string(sniffed.decoder));
    writeFile(in, bytes);
    fs::path out = dir / ("out" + std::string(outExt));
    std::vector<std::string> notes;
    switch (kind) {
    case MediaKind::Photo: photo(in, sniffed.decoder, out, dir, source); break;
    case MediaKind::Recording: notes = recording(in, sniffed.decoder, out, source); break;
    case MediaKind::Bitmap: bitmap(in, out, source); break;
    }
    Converted stored = store(out, at, outExt, what, notes);
    fs::remove_all(dir, ec);
    return found(stored.file, source, kind);
}

Converted Converter::Speak(const std::string& words)
{
    fs::path at = cached("speech", words, ".wav");
    std::error_code ec;
    if (fs::exists(at, ec))
        return {at, {}};
    fs::path dir = work();
    fs::path text = dir / "words.txt", said = dir / "said.wav", out = dir / "out.wav";
    {
        std::ofstream f(text, std::ios::binary);
        f << words << '\n';
    }
    run({"espeak-ng", "-v", "pl", "-s", "145", "-w", said.string(), "-f", text.string()}, "\"" + words + "\"",
        "cannot be synthesized");
    recording(said, "wav", out, "\"" + words + "\"");
    Converted stored = store(out, at, ".wav", "recording", {});
    fs::remove_all(dir, ec);
    return {stored.file, {}};
}

void Converter::photo(const fs::path& in, const std::string& decoder, const fs::path& out, const fs::path& dir,
                      const fs::path& shown)
{
    fs::path picture = in;
    std::string coder = decoder + ":";
    // How the picture is turned upright: by its EXIF orientation; a HEIC photograph by its own
    // rotation and mirroring, which heif-convert applies (the EXIF tag it passes on says the
    // same again and must not turn the picture a second time).
    std::vector<std::string> upright = {"-auto-orient"};
    if (decoder == "heic") {
        picture = dir / "decoded.png";
        run({"heif-convert", in.string(), picture.string()}, shown, "not a readable HEIC photograph");
        coder = "png:";
        upright = {"-orient", "TopLeft"};
    }
    // A picture with a colour profile of its own (a phone's Display P3, a printer's CMYK) is
    // converted from it to sRGB before the profile goes with the other metadata; shown without
    // it, its colours would be wrong.
    std::vector<std::string> colours;
    std::string head = readAll(picture).substr(0, 1 << 20);
    if (HasColourProfile(head, SniffMedia(head).format)) {
        std::string srgb = srgbProfile();
        if (srgb.empty())
            throw MaterialError("'" + shown.string() + "': its colour profile cannot be applied: no sRGB profile in " +
                                kSrgbProfiles[0] + " (scripts/install-deps.sh installs colord-data)");
        colours = {"-profile", srgb};
    }
    // The coder is named, so a file is read only as the kind of picture its bytes are.
    // One thread a conversion: the conversions already run side by side.
    std::vector<std::string> argv = {"convert", "-limit", "thread", "1", "-regard-warnings", coder + picture.string() + "[0]"};
    argv.insert(argv.end(), colours.begin(), colours.end());
    argv.insert(argv.end(), upright.begin(), upright.end());
    argv.insert(argv.end(), {"-resize", std::to_string(kPhotoMaxWidth) + "x" + std::to_string(kPhotoMaxHeight) + ">",
         "-background", "white", "-alpha", "remove", "-alpha", "off", "-colorspace", "sRGB", "-type", "TrueColor",
         "-strip", "-interlace", "none", "-sampling-factor", "2x2", "-quality", std::to_string(kJpegQuality),
         "jpeg:" + out.string()});
    run(argv, shown, "not a readable photograph (damaged or cut short?): save it again, or give another");
}

std::vector<std::string> Converter::recording(const fs::path& in, const std::string& decoder, const fs::path& out,
                                              const fs::path& shown)
{
    // Decoded to mono 16-bit samples at kSampleRate by one tool: a wave that already is that is
    // read as it is, another wave by sox, anything else by ffmpeg. ffmpeg's demuxer is the one
    // the bytes call for, so a file is never read as a playlist that points elsewhere, and only
    // local files are opened.
    std::vector<std::int16_t> samples;
    std::string bytes = decoder == "wav" ? readAll(in) : std::string();
    std::optional<Wave> wave = ParseWave(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (wave && wave->channels == 1 && wave->bitsPerSample == 16 && wave->sampleRate == kSampleRate) {
        samples = pcmSamples(std::string_view(reinterpret_cast<const char*>(wave->samples.data()), wave->samples.size()));
    } else {
        std::vector<std::string> argv;
        if (decoder == "wav")
            argv = {"sox", "-R", "-D", "-V1", "-t", "wav", in.string(), "-t", "raw", "-r", std::to_string(kSampleRate),
                    "-c", "1", "-b", "16", "-e", "signed-integer", "-L", "-"};
        else
            argv = {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-protocol_whitelist", "file",
                    "-f", decoder, "-i", "file:" + in.string(), "-map", "0:a:0", "-vn", "-ar", std::to_string(kSampleRate),
                    "-ac", "1", "-c:a", "pcm_s16le", "-f", "s16le", "pipe:1"};
        ProgramRun r = RunProgram(argv);
        if (r.status == -1 || r.status == 127)
            throw MaterialError("cannot run " + argv[0] + " (is it installed? scripts/install-deps.sh installs it)");
        if (r.status != 0)
            throw MaterialError("'" + shown.string() + "': not a recording that can be decoded (damaged or cut short?): " +
                                "save it again, or give another (" + argv[0] + ": " + firstLine(r.errors) + ")");
        samples = pcmSamples(r.output);
    }
    try {
        Levelled l = LevelRecording(samples);
        writeFile(out, WaveBytes(l.samples));
        return l.notes;
    } catch (const MaterialError& e) {
        throw MaterialError("'" + shown.string() + "': " + e.what());
    }
}

void Converter::bitmap(const fs::path& in, const fs::path& out, const fs::path& shown)
{
    run({"convert", "-limit", "thread", "1", "-regard-warnings", "bmp:" + in.string() + "[0]", "-alpha", "off", "-type", "TrueColor",
         "BMP3:" + out.string()},
        shown, "not a readable bitmap: save it again as a BMP");
}

} // namespace material
