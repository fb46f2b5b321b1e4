#include "host/PatientChoice.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "host/NewPatientDialog.h"
#include "host/PageStateFile.h"
#include "host/PrivateFiles.h"
#include "host/ReportCommands.h"
#include "host/SettingsWindow.h"
#include "platform/sys/Clock.h"
#include "platform/text/Cp1250.h"
#include "platform/text/DateTime.h"
#include "platform/ui/Timer.h"

namespace fs = std::filesystem;

PatientChoice::PatientChoice(THostSettingsWindow& window, TWinControl* page, std::string moduleId, bool headless)
    : window_(window), page_(page), moduleId_(std::move(moduleId)), headless_(headless), store_(PatientsRoot()),
      defaults_(ReadPageState(page))
{
    window_.OnPatientPicked = [this](int index) { picked(index); };
    window_.OnNewPatient = [this] { newPatient(); };
    window_.OnProgress = [this] { progress(); };
    fillList();
}

PatientChoice::~PatientChoice()
{
    // The timer belongs to the window, which outlives this; it must not call in here any more.
    delete openingsTimer_;
}

void PatientChoice::fillList()
{
    std::vector<std::string> warnings;
    list_ = store_.List(&warnings);
    for (const std::string& w : warnings)
        std::fprintf(stderr, "orvanta: %s\n", w.c_str());
    TStrings* items = window_.CBPacjent->Items();
    items->Clear();
    items->Add("(bez pacjenta)");
    int chosen = 0;
    for (std::size_t i = 0; i < list_.size(); ++i) {
        items->Add(Utf8ToAnsi(list_[i].name));
        if (current_ && list_[i].id == current_->id)
            chosen = static_cast<int>(i) + 1;
    }
    window_.CBPacjent->ItemIndex = chosen;
}

void PatientChoice::say(const std::string& text, bool warning)
{
    window_.SetSummary(Utf8ToAnsi(text), warning);
}

void PatientChoice::choose(const std::optional<Patient>& patient, bool made)
{
    current_ = patient;
    fillList();
    std::string error;
    if (!store_.RememberChosen(patient, error))
        std::fprintf(stderr, "orvanta: the patient chosen could not be noted for the next start: %s\n", error.c_str());
    if (!page_)
        return;
    if (made) {
        say("Pacjent: " + patient->name + ". Nowy pacjent: ustawienia ze strony.", false);
        return;
    }
    if (!patient) {
        RestorePageState(page_, defaults_);
        say("Treningi bez wybranego pacjenta: ustawienia domyślne, wyniki w historii ogólnej.", false);
        return;
    }
    LoadedPageState loaded = LoadPageState(PageStatePath(*patient), moduleId_);
    // Every patient starts from the page's first state; a saved one is put over it.
    RestorePageState(page_, defaults_);
    if (loaded.damaged) {
        std::string kept = loaded.keptAs.empty() ? std::string() : " Uszkodzony plik zachowano jako " +
                                                                       fs::path(loaded.keptAs).filename().string() + ".";
        std::fprintf(stderr, "orvanta: the saved settings of patient %s could not be read; defaults used%s\n",
                     patient->id.c_str(), loaded.keptAs.empty() ? "" : (" (kept as " + loaded.keptAs + ")").c_str());
        say("Pacjent: " + patient->name + ". Zapisanych ustawień nie dało się odczytać: ustawienia domyślne." + kept,
            true);
        return;
    }
    if (!loaded.found) {
        say("Pacjent: " + patient->name + ". Pierwszy trening: ustawienia domyślne.", false);
        return;
    }
    RestoreResult r = RestorePageState(page_, loaded.state);
    std::string text = "Pacjent: " + patient->name + ". Ustawienia jak po ostatnim treningu.";
    if (!r.refused.empty())
        text += " " + std::to_string(r.refused.size()) + " z zapisanych ustawień strona nie przyjęła.";
    say(text, false);
}

bool PatientChoice::Create(const std::string& name, std::string& error)
{
    Patient created;
    if (!store_.Create(name, created, error))
        return false;
    choose(created, true);
    return true;
}

void PatientChoice::ChooseLast()
{
    if (std::optional<Patient> last = store_.LastChosen())
        choose(last);
}

bool PatientChoice::Choose(const std::string& name, std::string& error)
{
    std::optional<Patient> p = store_.Find(name);
    if (!p) {
        error = "no patient \"" + name + "\" (--new-patient NAME makes one)";
        return false;
    }
    choose(p);
    return true;
}

std::string PatientChoice::HistoryFile() const
{
    return HistoryFileOf(current_);
}

std::vector<SettingsGroup> PatientChoice::Settings() const
{
    return DescribePage(page_);
}

std::string PatientChoice::AfterTraining()
{
    if (!current_ || !page_)
        return std::string();
    std::string error;
    std::string saved = AnsiToUtf8(FormatDateTime("yyyy-mm-dd hh:nn:ss", Now()));
    if (SavePageState(PageStatePath(*current_), moduleId_, ReadPageState(page_), saved, error))
        return std::string();
    std::fprintf(stderr, "orvanta: %s\n", error.c_str());
    return "Nie udało się zapisać ustawień pacjenta.";
}

void PatientChoice::picked(int index)
{
    std::optional<Patient> p;
    if (index > 0 && index <= static_cast<int>(list_.size()))
        p = list_[index - 1];
    if ((p && current_ && p->id == current_->id) || (!p && !current_))
        return;
    choose(p);
}

void PatientChoice::newPatient()
{
    auto* dialog = new TNewPatientDialog(&window_);
    std::optional<Patient> created;
    dialog->Accept = [this, &created](const std::string& name, std::string& error) {
        Patient p;
        if (!store_.Create(name, p, error))
            return false;
        created = p;
        return true;
    };
    dialog->ShowModal();
    delete dialog;
    if (created)
        choose(created, true);
}

void PatientChoice::progress()
{
    std::string written, error;
    if (!WriteProgressReport(current_, RecentPeriod(), std::string(), written, error, std::cerr)) {
        std::fprintf(stderr, "orvanta: %s\n", error.c_str());
        say("Nie udało się zapisać raportu postępów.", true);
        return;
    }
    if (OnReport)
        OnReport(written);
    long pid = 0;
    if (!headless_ && !privatefiles::OpenWithDesktop(written, pid, error)) {
        std::fprintf(stderr, "orvanta: %s\n", error.c_str());
        say("Raport zapisano w " + written + ", ale nie udało się go otworzyć.", true);
        return;
    }
    say("Raport postępów: " + written, false);
    if (pid == 0)
        return;
    openings_.push_back({pid, Now(), written});
    if (!openingsTimer_) {
        openingsTimer_ = new TTimer(&window_);
        openingsTimer_->Interval = 100;
        openingsTimer_->OnTimer = [this](TObject*) { watchOpenings(); };
    }
    openingsTimer_->Enabled = true;
}

void PatientChoice::watchOpenings()
{
    // xdg-open ends as soon as it has handed the file on; a failure ends it at once (status 3
    // or 4: no program for the file, or none that could be started). A browser it runs itself
    // may keep it long after, and how that one ends says nothing of the opening.
    constexpr double kFailureWithinDays = 10.0 / (24 * 60 * 60);
    std::erase_if(openings_, [this](const Opening& o) {
        int status = privatefiles::OpeningStatus(o.pid);
        if (status < 0)
            return false;
        if (status != 0 && Now() - o.started <= kFailureWithinDays) {
            std::fprintf(stderr, "orvanta: xdg-open could not open %s (exit status %d)\n", o.file.c_str(), status);
            say("Nie udało się uruchomić przeglądarki. Raport zapisano w " + o.file + ": można go otworzyć ręcznie.",
                true);
        }
        return true;
    });
    if (openings_.empty())
        openingsTimer_->Enabled = false;
}
