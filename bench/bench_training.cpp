// The training form: a task start as the patient sees it (the item drawn, its 1024 x 768 JPEG
// decoded and scaled into the view, the caption and row laid out, the screen painted) at a
// 1024 x 768 and a 1920 x 1080 screen, beside libjpeg's own decode of the same photograph (the
// floor a task start cannot go below: BM_TaskStart/WxH over BM_LibjpegDecode is the ratio to
// watch, bench/goals.py reads it); and the construction of the form on the full sample archive
// (scenario loading and the missing-resources check included).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "content/ScenarioBlocks.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/render/Painter.h"
#include "platform/sys/AppFolder.h"
#include "platform/text/Cp1250.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "tests/support/InstalledUi.h"
#include "tests/support/JpegBytes.h"
#include "tests/support/TempFolder.h"
#include "tools/resdat/ArchiveWriter.h"
#include "training/NomigaFormMain.h"
#include "training/Widgets.h"

namespace {

// A photograph-like JPEG: smooth gradients with some texture, so the decoder has real work;
// each seed gives another picture of the same kind.
std::string Photo(int width, int height, int seed)
{
    return EncodeJpeg(width, height, 85, [width, height, seed](int y, unsigned char* row) {
        for (int x = 0; x < width; ++x) {
            row[x * 3] = static_cast<unsigned char>(x * 255 / width + seed * 31);
            row[x * 3 + 1] = static_cast<unsigned char>(y * 255 / height);
            row[x * 3 + 2] = static_cast<unsigned char>(((x * (7 + seed)) ^ (y * 13)) & 0xFF);
        }
    });
}

// An application folder and an APPDATA of their own, in a temporary folder removed afterwards.
struct Surroundings {
    TempFolder tmp;
    const std::filesystem::path& root = tmp.Path();

    Surroundings()
    {
        std::filesystem::create_directories(root / "app");
        std::filesystem::create_directories(root / "appdata" / "Vostrel" / "Orvanta");
        setenv("APPDATA", (root / "appdata").c_str(), 1);
        SetApplicationFolder(Utf8ToAnsi((root / "app").string()));
    }
    ~Surroundings() { SetApplicationFolder(AnsiString()); }
};

// The tasks' photographs: eight different ones in turn, as a training shows a new picture in
// every task (a picture shown before is never scaled again).
constexpr int kPhotos = 8;
const std::string& TaskPhoto(int i)
{
    static const std::vector<std::string> photos = [] {
        std::vector<std::string> p;
        for (int seed = 0; seed < kPhotos; ++seed)
            p.push_back(Photo(1024, 768, seed));
        return p;
    }();
    return photos[static_cast<std::size_t>(i % kPhotos)];
}

// libjpeg decoding the task's photograph into RGB rows, nothing else: the floor of a task start.
void BM_LibjpegDecode(benchmark::State& state)
{
    std::vector<unsigned char> pixels(1024 * 768 * 3);
    int next = 0;
    for (auto _ : state) {
        const std::string& photo = TaskPhoto(next++);
        jpeg_decompress_struct cinfo{};
        jpeg_error_mgr err{};
        cinfo.err = jpeg_std_error(&err);
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(photo.data()), photo.size());
        jpeg_read_header(&cinfo, TRUE);
        cinfo.out_color_space = JCS_RGB;
        jpeg_start_decompress(&cinfo);
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row = pixels.data() + static_cast<std::size_t>(cinfo.output_scanline) * cinfo.output_width * 3;
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
        jpeg_destroy_decompress(&cinfo);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_LibjpegDecode)->Unit(benchmark::kMillisecond);

void BM_TaskStart(benchmark::State& state, int width, int height)
{
    Surroundings env;
    // Forty-four blocks of twenty items, each with its own 1024 x 768 photograph entry.
    std::vector<ArchiveMember> members;
    std::string text;
    for (int b = 0; b < kScenarioBlocks; ++b) {
        text += "POZIOM " + std::to_string(b + 1) + "\n";
        for (int i = 0; i < 20; ++i) {
            std::string pic = "zdjecie" + std::to_string(b) + "x" + std::to_string(i);
            text += std::to_string(i + 1) + " |kot_mruczy kot " + pic + "\n";
            members.push_back(MemoryMember(AnsiString("fot\\" + pic + ".jpg"), TaskPhoto(b * 20 + i)));
        }
    }
    members.push_back(MemoryMember("kwz_Nomiga.txt", text));
    std::ofstream(env.root / "app" / "kwz_Nomiga.dat", std::ios::binary) << ArchiveBytes(members);

    HeadlessBackend backend(width, height);
    TApplication app;
    TScreen screen;
    InstalledUi ui{app, &screen, {.backend = &backend}};
    InstallPainter(app, screen);
    TNomigaFormMain* form = nullptr;
    app.CreateForm(form);
    CThisProperties& s = form->scenario.settings;
    s.supervised = true;
    s.naming = true;
    s.association = true;
    s.firstLetter = true;
    s.auditoryFeedback = false;
    s.reactionTime = 60;
    s.reactionTimeOn = true;
    s.infoPanel = 2;
    form->Show();
    app.PaintNow();

    for (auto _ : state) {
        if (!form->StartTask()) {
            state.PauseTiming();
            form->scenario.TrainingReset();
            s.level = 0;
            form->StartTask();
            state.ResumeTiming();
        }
        // Open the task at once, as its first tick would, and paint what the patient sees.
        form->scenario.currentTask.countdown = 0;
        form->OpenAnswerPhase();
        app.PaintNow();
        if (!form->photo->picture->Visible) {
            state.SkipWithError("the photograph was not shown");
            break;
        }
    }
    form->Hide();
    delete form;
}
BENCHMARK_CAPTURE(BM_TaskStart, 1024x768, 1024, 768)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TaskStart, 1920x1080, 1920, 1080)->Unit(benchmark::kMillisecond);

void BM_ConstructOnSampleArchive(benchmark::State& state)
{
    Surroundings env;
    std::filesystem::create_symlink(KWZ_SAMPLE_DAT, env.root / "app" / "kwz_Nomiga.dat");
    HeadlessBackend backend(1920, 1080);
    TApplication app;
    TScreen screen;
    InstalledUi ui{app, &screen, {.backend = &backend}};
    for (auto _ : state) {
        auto* form = new TNomigaFormMain(&app);
        benchmark::DoNotOptimize(form->scenario.levels.size());
        if (form->ScenarioLoadFailed())
            state.SkipWithError("the sample archive did not load");
        state.PauseTiming();
        delete form;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConstructOnSampleArchive)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
