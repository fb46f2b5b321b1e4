#pragma once
// The patient the settings window works for: the patient line of the window (the drop-down of
// patients sorted by name, "Nowy pacjent...", and "Postępy", "Zmień..." and "Usuń..." for the
// patient chosen; whether the patient's answers are recorded), the page state the patient's last
// training left put back into the module's page when a patient is chosen (the page's first state
// when there is none or no patient is chosen), whose trainings the next ones are, and who is
// chosen at the next start.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/Options.h"
#include "host/PageState.h"
#include "host/RecordStore.h"

class THostSettingsWindow;
class TTimer;
class TWinControl;

class PatientChoice {
public:
    // `page` is the module's page embedded in `window` (may be null); its state now is the
    // state every patient without a saved one starts from.
    PatientChoice(THostSettingsWindow& window, TWinControl* page, std::string moduleId, bool headless,
                  RecordStore& store, const HostOptions& options);
    ~PatientChoice();
    PatientChoice(const PatientChoice&) = delete;
    PatientChoice& operator=(const PatientChoice&) = delete;

    // --new-patient and --patient. False with the reason (UTF-8).
    bool Create(const std::string& name, std::string& error);
    bool Choose(const std::string& name, std::string& error);
    // A start without either: the patient chosen last before, if still there.
    void ChooseLast();

    const std::optional<Patient>& Current() const { return current_; }
    // The page as it is now (to be stored with a training), and in words, for the history.
    PageState Page() const;
    std::vector<SettingsGroup> Settings() const;
    const std::string& ModuleId() const { return moduleId_; }

    // Whether the chosen patient's answers are recorded may have changed: "Nagrywaj odpowiedzi"
    // was ticked or cleared (and kept), or another patient was chosen.
    std::function<void()> OnRecordingChanged;
    // A progress report was written (its path).
    std::function<void(const std::string& file)> OnReport;

private:
    void fillList();
    // `made`: a patient just made, who takes the page as it is now (what was set for them).
    void choose(const std::optional<Patient>& patient, bool made = false);
    void picked(int index);
    void newPatient();
    void rename();
    void remove();
    void progress();
    void recordAnswers(bool on);
    // Looks at the programs started to open a report: one that ended with a failure soon after
    // its start (no browser could be started) is said under the page, with where the report is.
    void watchOpenings();
    void say(const std::string& text, bool warning);

    THostSettingsWindow& window_;
    TWinControl* page_;
    std::string moduleId_;
    bool headless_;
    RecordStore& store_;
    const HostOptions& options_;
    std::vector<Patient> list_;     // the drop-down's items after the first, "(bez pacjenta)"
    std::optional<Patient> current_;
    PageState defaults_;
    struct Opening {
        long pid;
        double started;     // on the clock in use
        std::string file;   // the report (UTF-8)
    };
    std::vector<Opening> openings_;
    TTimer* openingsTimer_ = nullptr;   // runs while openings_ has programs to look at
};
