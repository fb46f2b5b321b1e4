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

void PatientChoice::choose(const std::optional<Patient>& patient)
{
    current_ = patient;
    fillList();
    if (!page_)
        return;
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
    choose(created);
    return true;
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
        choose(created);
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
    if (!headless_ && !privatefiles::OpenWithDesktop(written, error)) {
        std::fprintf(stderr, "orvanta: %s\n", error.c_str());
        say("Raport zapisano w " + written + ", ale nie udało się go otworzyć.", true);
        return;
    }
    say("Raport postępów: " + written, false);
}
