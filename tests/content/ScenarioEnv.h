#pragma once
// The surroundings a scenario object needs, made up for one test: an application folder for
// the archive, an APPDATA whose suite root exists (so the log is written), and the virtual
// clock at 2026-12-31 09:00:00.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/sys/AppFolder.h"
#include "platform/sys/Clock.h"
#include "platform/text/Cp1250.h"
#include "tests/support/InstalledUi.h"
#include "tests/support/SavedEnv.h"
#include "tests/support/TempFolder.h"
#include "tools/resdat/ArchiveWriter.h"

class ScenarioEnv : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(App());
        std::filesystem::create_directories(tmp_.Path() / "appdata" / "Vostrel" / "Orvanta");
        SetEnvUtf8("APPDATA", Utf8OfPath(tmp_.Path() / "appdata").c_str());
        SetApplicationFolder(Utf8ToAnsi(App().string()));
    }
    void TearDown() override
    {
        SetApplicationFolder(AnsiString());
        savedAppData_.Restore();
    }

    std::filesystem::path App() const { return tmp_.Path() / "app"; }
    std::filesystem::path LogFolder() const
    {
        return tmp_.Path() / "appdata" / "Vostrel" / "Orvanta" / "Log" / "kwz_Nomiga";
    }
    // Today's log, as bytes; empty when there is none.
    std::string Log() const
    {
        std::ifstream in(LogFolder() / "2026-12-31.log", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    // Writes the archive of the application folder from in-memory members.
    void WriteArchive(const std::vector<ArchiveMember>& members) const
    {
        std::ofstream(App() / "kwz_Nomiga.dat", std::ios::binary) << ArchiveBytes(members);
    }

    TempFolder tmp_;
    VirtualClock clock_;
    InstalledUi time_{&clock_};
    SavedEnv savedAppData_{"APPDATA"};
};

// One log line as the log writes it at 09:00:00 (the text in UTF-8).
inline std::string LogLine(const std::string& utf8)
{
    std::string line = "09:00:00 > " + Utf8ToAnsi(utf8).str() + "\n";
    std::string out;
    for (char c : line)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}
