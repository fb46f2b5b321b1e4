#include "tools/material/Convert.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>
#include <system_error>

#include "platform/sound/Wave.h"
#include "tools/material/Spawn.h"

namespace material {

namespace {

// Bump when a conversion changes, so that the cache makes everything again.
constexpr char kConversionVersion[] = "material-4";
// Leading and trailing sound quieter than this is silence; after trimming, this much silence
// is put before and after the sound.
constexpr char kSilence[] = "-50d";
constexpr char kLeadIn[] = "0.05";
constexpr char kTail[] = "0.12";
constexpr double kPaddingSeconds = 0.17;
// The loudness every recording is brought to (LUFS), unless its peaks would pass the ceiling
// (dBTP).
constexpr double kLoudness = -20.0;
constexpr double kPeakCeiling = -1.0;

std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    if (!in)
        throw MaterialError("cannot read '" + p.string() + "'");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string lowerExt(const fs::path& p)
{
    std::string e = p.extension().string();
    for (char& c : e)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return e;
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

// A number of loudnorm's JSON summary ("input_i" : "-19.45"); false for "-inf" or when absent.
bool jsonNumber(const std::string& text, const std::string& key, double& value)
{
    std::size_t at = text.rfind("\"" + key + "\"");
    if (at == std::string::npos)
        return false;
    std::size_t open = text.find('"', text.find(':', at) + 1);
    if (open == std::string::npos)
        return false;
    std::string number = text.substr(open + 1, text.find('"', open + 1) - open - 1);
    char* end = nullptr;
    value = std::strtod(number.c_str(), &end);
    return end && *end == '\0' && !number.empty() && std::isfinite(value);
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

} // namespace

Converter::Converter(fs::path cache, fs::path scratch) : scratch_(std::move(scratch))
{
    versions_ = kConversionVersion;
    for (const auto& argv : {std::vector<std::string>{"convert", "-version"}, std::vector<std::string>{"ffmpeg", "-version"},
                             std::vector<std::string>{"sox", "--version"}, std::vector<std::string>{"espeak-ng", "--version"}})
        versions_ += "\n" + FirstLineOf(argv);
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
        throw MaterialError("cannot create the cache folder '" + cache_.string() + "'");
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
    fs::path dir = scratch_ / ("job" + std::to_string(n));
    fs::create_directories(dir);
    return dir;
}

// Moves a finished conversion into the cache, and records that its result is already in its
// final form.
fs::path Converter::store(const fs::path& made, const fs::path& at, const char* ext, const std::string& what)
{
    std::error_code ec;
    fs::path tmp = at;
    tmp += ".tmp" + made.parent_path().filename().string();
    fs::copy_file(made, tmp, fs::copy_options::overwrite_existing, ec);
    if (ec)
        throw MaterialError("cannot write to the cache '" + cache_.string() + "': " + ec.message());
    fs::rename(tmp, at, ec);  // atomic: builds sharing a cache never see half a file
    if (ec)
        throw MaterialError("cannot write to the cache '" + cache_.string() + "': " + ec.message());
    fs::path same = cached(what, readAll(at), ext);
    if (!fs::exists(same, ec)) {
        fs::path tmp2 = same;
        tmp2 += ".tmp" + made.parent_path().filename().string();
        fs::create_hard_link(at, tmp2, ec);
        if (ec)
            fs::copy_file(at, tmp2, fs::copy_options::overwrite_existing, ec);
        if (!ec)
            fs::rename(tmp2, same, ec);
    }
    std::lock_guard lock(mutex_);
    ++made_;
    return at;
}

fs::path Converter::Convert(const fs::path& source, MediaKind kind)
{
    std::string bytes = readAll(source);
    std::string ext = lowerExt(source);
    const char* outExt = kind == MediaKind::Photo ? ".jpg" : kind == MediaKind::Bitmap ? ".bmp" : ".wav";
    std::string what = kind == MediaKind::Photo ? "photo" : kind == MediaKind::Bitmap ? "bitmap" : "recording";
    fs::path at = cached(what, bytes, outExt);
    std::error_code ec;
    if (fs::exists(at, ec))
        return at;
    fs::path dir = work();
    // The tools get a plain name of ours: nothing in a file's name can look like an option,
    // a protocol or a coder to them.
    fs::path in = dir / ("in" + ext);
    {
        std::ofstream out(in, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            throw MaterialError("cannot write the work file '" + in.string() + "'");
    }
    fs::path out = dir / ("out" + std::string(outExt));
    switch (kind) {
    case MediaKind::Photo: photo(in, ext, out, dir, source); break;
    case MediaKind::Recording: recording(in, ext, out, source); break;
    case MediaKind::Bitmap: bitmap(in, out, source); break;
    }
    fs::path stored = store(out, at, outExt, what);
    fs::remove_all(dir, ec);
    return stored;
}

fs::path Converter::Speak(const std::string& words)
{
    fs::path at = cached("speech", words, ".wav");
    std::error_code ec;
    if (fs::exists(at, ec))
        return at;
    fs::path dir = work();
    fs::path text = dir / "words.txt", said = dir / "said.wav", out = dir / "out.wav";
    {
        std::ofstream f(text, std::ios::binary);
        f << words << '\n';
    }
    run({"espeak-ng", "-v", "pl", "-s", "145", "-w", said.string(), "-f", text.string()}, "\"" + words + "\"",
        "cannot be synthesized");
    recording(said, ".wav", out, "\"" + words + "\"");
    fs::path stored = store(out, at, ".wav", "recording");
    fs::remove_all(dir, ec);
    return stored;
}

void Converter::photo(const fs::path& in, const std::string& ext, const fs::path& out, const fs::path& dir,
                      const fs::path& shown)
{
    fs::path picture = in;
    std::string coder;
    // How the picture is turned upright: by its EXIF orientation; a HEIC photograph by its own
    // rotation and mirroring, which heif-convert applies (the EXIF tag it passes on says the
    // same again and must not turn the picture a second time).
    std::vector<std::string> upright = {"-auto-orient"};
    if (ext == ".heic" || ext == ".heif") {
        picture = dir / "decoded.png";
        run({"heif-convert", in.string(), picture.string()}, shown, "not a readable HEIC photograph");
        coder = "png:";
        upright = {"-orient", "TopLeft"};
    } else if (ext == ".png") {
        coder = "png:";
    } else if (ext == ".webp") {
        coder = "webp:";
    } else {
        coder = "jpeg:";
    }
    // The coder is named, so a file is read only as the kind of picture its name says.
    // One thread a conversion: the conversions already run side by side.
    std::vector<std::string> argv = {"convert", "-limit", "thread", "1", "-regard-warnings", coder + picture.string() + "[0]"};
    argv.insert(argv.end(), upright.begin(), upright.end());
    argv.insert(argv.end(), {"-resize", std::to_string(kPhotoMaxWidth) + "x" + std::to_string(kPhotoMaxHeight) + ">",
         "-background", "white", "-alpha", "remove", "-alpha", "off", "-colorspace", "sRGB", "-type", "TrueColor",
         "-strip", "-interlace", "none", "-sampling-factor", "2x2", "-quality", std::to_string(kJpegQuality),
         "jpeg:" + out.string()});
    run(argv, shown, "not a readable photograph");
}

void Converter::recording(const fs::path& in, const std::string& ext, const fs::path& out, const fs::path& shown)
{
    // Decoding: the demuxer is named by the extension, so a file is read only as what its name
    // says (never as a playlist that points elsewhere), and only local files are opened.
    std::string format = ext == ".mp3" ? "mp3" : ext == ".ogg" || ext == ".oga" || ext == ".opus" ? "ogg"
                       : ext == ".m4a" ? "mov" : ext == ".aac" ? "aac" : ext == ".flac" ? "flac" : "wav";
    fs::path dir = out.parent_path();
    fs::path decoded = dir / "decoded.wav", trimmed = dir / "trimmed.wav";
    const std::vector<std::string> pcm = {"-ar", std::to_string(kSampleRate), "-ac", "1", "-c:a", "pcm_s16le",
                                          "-fflags", "+bitexact", "-flags:a", "+bitexact", "-map_metadata", "-1",
                                          "-f", "wav", "-y"};
    std::vector<std::string> decode = {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error",
                                       "-protocol_whitelist", "file", "-f", format, "-i", "file:" + in.string(),
                                       "-map", "0:a:0", "-vn"};
    decode.insert(decode.end(), pcm.begin(), pcm.end());
    decode.push_back(decoded.string());
    run(decode, shown, "not a recording that can be decoded");
    // Silence at both ends cut (sox), a short lead-in and tail kept.
    run({"sox", "-R", "-D", decoded.string(), trimmed.string(), "silence", "1", "0.02", kSilence, "reverse", "silence",
         "1", "0.02", kSilence, "reverse", "pad", kLeadIn, kTail},
        shown, "cannot be trimmed");
    std::error_code ec;
    // What is left besides the lead-in and the tail: a twentieth of a second at least.
    std::uintmax_t kept = fs::file_size(trimmed, ec);
    if (ec || kept < 44 + static_cast<std::uintmax_t>(2 * kSampleRate * (kPaddingSeconds + 0.05)))
        throw MaterialError("'" + shown.string() + "': no sound in it (silent or empty)");
    // Loudness evened out by one gain for the whole recording: measured (EBU R128 integrated
    // loudness and true peak, ffmpeg's loudnorm), then applied (ffmpeg's volume). loudnorm's own
    // adjustment would not do: on recordings shorter than its three-second window it fades the
    // sound down to near silence. The gain that reaches kLoudness is held back where the
    // loudest peak would pass kPeakCeiling, and a recording too short to measure (under 0.4 s)
    // is brought to the ceiling by its peak.
    ProgramRun measure = RunProgram({"ffmpeg", "-nostdin", "-hide_banner", "-f", "wav", "-i", "file:" + trimmed.string(),
                                     "-af", "loudnorm=print_format=json", "-f", "null", "-"});
    double loudness = 0, peak = 0;
    bool measured = measure.status == 0 && jsonNumber(measure.errors, "input_tp", peak);
    bool integrated = measured && jsonNumber(measure.errors, "input_i", loudness);
    if (!measured)
        throw MaterialError("'" + shown.string() + "': cannot be measured (ffmpeg: " + firstLine(measure.errors) + ")");
    double gain = kPeakCeiling - peak;
    if (integrated)
        gain = std::min(gain, kLoudness - loudness);
    char volume[64];
    std::snprintf(volume, sizeof volume, "volume=%.2fdB", gain);
    std::vector<std::string> level = {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-f", "wav",
                                      "-i", "file:" + trimmed.string(), "-af", volume};
    level.insert(level.end(), pcm.begin(), pcm.end());
    level.push_back(out.string());
    run(level, shown, "cannot be levelled");
}

void Converter::bitmap(const fs::path& in, const fs::path& out, const fs::path& shown)
{
    run({"convert", "-limit", "thread", "1", "-regard-warnings", "bmp:" + in.string() + "[0]", "-alpha", "off", "-type", "TrueColor",
         "BMP3:" + out.string()},
        shown, "not a readable bitmap");
}

} // namespace material
