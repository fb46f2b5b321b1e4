/*
 * Ties the patient drop-down to the record store, the module's page and the summary text of the
 * window. Picking, creating and deleting a patient go through choose(), which loads the saved page
 * state first and changes current_ only after that, so a failed load leaves the earlier patient in
 * force. It then refreshes the list, notes the choice for the next start, tells the recording
 * listener and sets the page. Renaming and the recording tick change the patient's data without
 * touching the page. Reports handed to the desktop are followed by a timer until their programs
 * have ended.
 */
#include "host/PatientChoice.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "host/NewPatientDialog.h"
#include "host/PrivateFiles.h"
#include "host/ReportCommands.h"
#include "host/SettingsWindow.h"
#include "host/StoreOpen.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Files.h"
#include "platform/text/Cp1250.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Timer.h"

namespace fs = std::filesystem;

namespace {

// What the window says when the records cannot be reached (a clinic's server away).
std::string Unreachable(const RecordStore& store)
{
    return "Nie można teraz sięgnąć do danych pacjentów (" + store.Location() +
           "): pacjenta można wybrać dopiero, gdy serwer odpowiada. Treningi bez pacjenta są zapisywane.";
}

// The patient chosen last in the window, kept so that the next start opens with them: a file
// of the data folder with the records' place and the patient's id (ids of other records are
// other patients); none forgets it.
std::string LastChosenPath()
{
    return Utf8OfPath(Utf8Path(DataFolder()) / "last-patient");
}

// The file holds the store's location, a newline and the id, with nothing after it: location L and
// patient 12 give "L", a newline, "12". LastChosen compares all that follows the newline with the
// id as text, so a newline at the end would make the match fail.
bool RememberChosen(const RecordStore& store, const std::optional<Patient>& patient, std::string& error)
{
    if (!patient) {
        std::error_code ec;
        fs::remove(Utf8Path(LastChosenPath()), ec);
        return true;
    }
    return privatefiles::ReplacePrivateFile(LastChosenPath(), store.Location() + "\n" + std::to_string(patient->id),
                                            error);
}

// Looks the noted id up in the store's present list, so a patient deleted in the meantime gives no
// choice. An unreadable file, another location or a failed listing ends the same way, without a
// message.
std::optional<Patient> LastChosen(RecordStore& store)
{
    std::string bytes, error;
    bool missing = false;
    if (!privatefiles::ReadWholeFile(LastChosenPath(), bytes, missing, error))
        return std::nullopt;
    std::size_t line = bytes.find('\n');
    if (line == std::string::npos || bytes.substr(0, line) != store.Location())
        return std::nullopt;
    std::vector<Patient> patients;
    if (!store.ListPatients(patients, error))
        return std::nullopt;
    for (const Patient& p : patients)
        if (std::to_string(p.id) == bytes.substr(line + 1))
            return p;
    return std::nullopt;
}

} // namespace

// The defaults are read from the page here, so this object has to be made before anything changes
// the page's first state. The window, the store and the options are held by reference and must
// outlive it.
PatientChoice::PatientChoice(THostSettingsWindow& window, TWinControl* page, std::string moduleId, bool headless,
                             RecordStore& store, const HostOptions& options)
    : window_(window), page_(page), moduleId_(std::move(moduleId)), headless_(headless), store_(store),
      options_(options), defaults_(ReadPageState(page))
{
    window_.OnPatientPicked = [this](int index) { picked(index); };
    window_.OnNewPatient = [this] { newPatient(); };
    window_.OnProgress = [this] { progress(); };
    window_.OnRenamePatient = [this] { rename(); };
    window_.OnDeletePatient = [this] { remove(); };
    window_.OnRecordAnswers = [this](bool on) { recordAnswers(on); };
    fillList();
}

PatientChoice::~PatientChoice()
{
    // The timer belongs to the window, which outlives this; it must not call in here any more.
    delete openingsTimer_;
}

void PatientChoice::fillList()
{
    std::string error;
    if (!store_.ListPatients(list_, error)) {
        std::fprintf(stderr, "orvanta: %s\n", error.c_str());
        list_.clear();
        // With the store out of reach the list shrinks to the current patient, so the drop-down
        // can still show who is chosen.
        if (current_)
            list_.push_back(*current_);
        say(Unreachable(store_), true);
    }
    TStrings* items = window_.CBPacjent->Items();
    items->Clear();
    items->Add("(bez pacjenta)");
    int chosen = 0;
    for (std::size_t i = 0; i < list_.size(); ++i) {
        items->Add(Utf8ToAnsi(list_[i].name));
        // Item 0 is the entry for no patient, so list_[i] stands at i + 1: the second patient (i =
        // 1) gets index 2, and picked(2) reads list_[1] back.
        if (current_ && list_[i].id == current_->id)
            chosen = static_cast<int>(i) + 1;
    }
    window_.CBPacjent->ItemIndex = chosen;
    window_.BZmienPacjenta->Enabled = current_.has_value();
    window_.BUsunPacjenta->Enabled = current_.has_value();
    window_.ShowRecordAnswers(current_.has_value(), current_ && current_->recordAnswers);
}

void PatientChoice::recordAnswers(bool on)
{
    if (!current_)
        return;
    std::string error;
    if (!store_.SetRecordAnswers(current_->id, on, error)) {
        std::fprintf(stderr, "orvanta: %s\n", error.c_str());
        // The store did not take the change, so the tick goes back to the value still in force.
        window_.ShowRecordAnswers(true, current_->recordAnswers);
        say(Unreachable(store_), true);
        return;
    }
    current_->recordAnswers = on;
    // The list has its own copies and picked() takes the patient from there; without this the old
    // flag would come back when the patient is picked again.
    for (Patient& p : list_)
        if (p.id == current_->id)
            p.recordAnswers = on;
    if (OnRecordingChanged)
        OnRecordingChanged();
}

void PatientChoice::say(const std::string& text, bool warning)
{
    window_.SetSummary(Utf8ToAnsi(text), warning);
}

void PatientChoice::choose(const std::optional<Patient>& patient, bool made)
{
    bool found = false;
    PageState saved;
    std::string error;
    // Two kinds of failure are told apart here. False stops the choice before anything has
    // changed; true with a text in `error` lets the patient be chosen, and the text is dealt with
    // below, once the defaults are in the page. Without a page there is nothing to load.
    if (patient && page_ && !store_.LoadPageState(patient->id, moduleId_, found, saved, error)) {
        std::fprintf(stderr, "orvanta: %s\n", error.c_str());
        fillList();  // the choice stays as it was
        say(Unreachable(store_), true);
        return;
    }
    current_ = patient;
    fillList();
    std::string why;
    // A note that cannot be written is only logged: the choice still holds for this run.
    if (!RememberChosen(store_, patient, why))
        std::fprintf(stderr, "orvanta: the patient chosen could not be noted for the next start: %s\n", why.c_str());
    // Called after current_ is set, so a listener that asks Current() gets the new patient.
    if (OnRecordingChanged)
        OnRecordingChanged();
    if (!page_)
        return;
    if (made) {
        say("Pacjent: " + patient->name + ". Nowy pacjent: ustawienia ze strony.", false);
        return;
    }
    // Every patient starts from the page's first state; a saved one is put over it.
    RestorePageState(page_, defaults_);
    if (!patient) {
        say("Treningi bez wybranego pacjenta: ustawienia domyślne, wyniki w historii ogólnej.", false);
        return;
    }
    if (!error.empty()) {
        std::fprintf(stderr, "orvanta: %s; defaults used\n", error.c_str());
        say("Pacjent: " + patient->name + ". Zapisanych ustawień nie dało się odczytać: ustawienia domyślne.", true);
        return;
    }
    if (!found) {
        say("Pacjent: " + patient->name + ". Pierwszy trening: ustawienia domyślne.", false);
        return;
    }
    // Controls the saved state does not name keep the defaults just restored, not the previous
    // patient's values. Only refused values are counted in the message; names the page does not
    // have are passed over.
    RestoreResult r = RestorePageState(page_, saved);
    std::string text = "Pacjent: " + patient->name + ". Ustawienia jak po ostatnim treningu.";
    if (!r.refused.empty())
        text += " " + std::to_string(r.refused.size()) + " z zapisanych ustawień strona nie przyjęła.";
    say(text, false);
}

bool PatientChoice::Create(const std::string& name, std::string& error)
{
    Patient created;
    if (!store_.CreatePatient(name, created, error))
        return false;
    choose(created, true);
    return true;
}

void PatientChoice::ChooseLast()
{
    if (std::optional<Patient> last = LastChosen(store_))
        choose(last);
}

bool PatientChoice::Choose(const std::string& name, std::string& error)
{
    std::optional<Patient> p;
    if (!store_.FindPatient(name, p, error))
        return false;
    if (!p) {
        error = "no patient \"" + name + "\" (--new-patient NAME makes one)";
        return false;
    }
    choose(p);
    // choose() returns nothing, and a failed load leaves current_ as it was, so the ids are
    // compared to see whether the patient was taken.
    if (!current_ || current_->id != p->id) {
        error = "the patient's settings cannot be read from " + store_.Location();
        return false;
    }
    return true;
}

PageState PatientChoice::Page() const
{
    return ReadPageState(page_);
}

std::vector<SettingsGroup> PatientChoice::Settings() const
{
    return DescribePage(page_);
}

void PatientChoice::picked(int index)
{
    std::optional<Patient> p;
    if (index > 0 && index <= static_cast<int>(list_.size()))
        p = list_[index - 1];
    // Picking the entry already in force ends here; going on would put the saved state over
    // whatever has been changed on the page since.
    if ((p && current_ && p->id == current_->id) || (!p && !current_))
        return;
    choose(p);
}

void PatientChoice::newPatient()
{
    auto* dialog = new TNewPatientDialog(&window_);
    std::optional<Patient> created;
    // Accept writes to a local variable through a reference, which holds because the dialog is run
    // and deleted before this method returns. The patient is chosen only once the dialog is gone.
    dialog->Accept = [this, &created](const std::string& name, std::string& error) {
        Patient p;
        if (!store_.CreatePatient(name, p, error))
            return false;
        created = p;
        return true;
    };
    dialog->ShowModal();
    delete dialog;
    if (created)
        choose(created, true);
}

void PatientChoice::rename()
{
    if (!current_)
        return;
    auto* dialog = new TNewPatientDialog(&window_);
    dialog->Caption = "Zmiana nazwy pacjenta"_a;
    dialog->EImie->Text = Utf8ToAnsi(current_->name);
    std::optional<Patient> renamed;
    int64_t id = current_->id;
    dialog->Accept = [this, id, &renamed](const std::string& name, std::string& error) {
        Patient p;
        if (!store_.RenamePatient(id, name, p, error))
            return false;
        renamed = p;
        return true;
    };
    dialog->ShowModal();
    delete dialog;
    if (!renamed)
        return;
    std::string before = current_->name;
    // Set directly and not through choose(), which would restore the page and lose settings
    // changed since the patient was picked.
    current_ = renamed;
    fillList();
    say("Pacjent „" + before + "” nazywa się teraz „" + renamed->name + "”.", false);
}

void PatientChoice::remove()
{
    if (!current_)
        return;
    // A copy, because choose(std::nullopt) empties current_ while the name is still needed for the
    // last message.
    Patient patient = *current_;
    int count = 0;
    std::string error;
    if (!store_.CountTrainings(patient.id, count, error)) {
        std::fprintf(stderr, "orvanta: %s\n", error.c_str());
        say(Unreachable(store_), true);
        return;
    }
    std::string question = "Usunąć pacjenta „" + patient.name + "” i wszystkie jego dane? Treningów: " +
                           std::to_string(count) + ", z ich zadaniami, uwagami i nagraniami.\n\nTego nie można cofnąć.";
    if (MessageDlg(Utf8ToAnsi(question), mtWarning, TMsgDlgButtons{mbYes, mbNo}, 0) != mrYes)
        return;
    if (!store_.DeletePatient(patient.id, count, error)) {
        std::fprintf(stderr, "orvanta: %s\n", error.c_str());
        say("Nie udało się usunąć pacjenta „" + patient.name + "”.", true);
        return;
    }
    choose(std::nullopt);
    // Said after choose(), whose own text for no patient would otherwise replace it.
    say("Usunięto pacjenta „" + patient.name + "” i jego treningi (" + std::to_string(count) + ").", false);
}

void PatientChoice::progress()
{
    std::string written, error;
    if (!WriteProgressReport(store_, current_, RecentPeriod(), std::string(), options_, written, error)) {
        std::fprintf(stderr, "orvanta: %s\n", error.c_str());
        say("Nie udało się zapisać raportu postępów.", true);
        return;
    }
    if (OnReport)
        OnReport(written);
    long pid = 0;
    // In a headless run the opening is skipped and pid stays 0, so the method ends below with the
    // report written and nothing to watch.
    if (!headless_ && !privatefiles::OpenWithDesktop(written, pid, error)) {
        std::fprintf(stderr, "orvanta: %s\n", error.c_str());
        say("Raport zapisano w " + written + ", ale nie udało się go otworzyć.", true);
        return;
    }
    say("Raport postępów: " + written, false);
    if (pid == 0)
        return;
    openings_.push_back({pid, Now(), written});
    // One timer serves all the openings: it is made for the first one and switched on again for
    // later ones, since watchOpenings() stops it when the list is empty.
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
    // The predicate reports as well as removes. A negative status keeps the entry for the next
    // tick; any other drops it. Times are in days, so the limit of 10 seconds is about 0.000116:
    // status 3 seen after 2 seconds (0.000023) is reported, while the same status after a minute
    // (0.000694) is dropped without a word.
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
