#pragma once
// The patient the settings window works for: the patient line of the window (the drop-down of
// patients sorted by name, "Nowy pacjent...", and "Postępy", "Zmień..." and "Usuń..." for the
// patient chosen; whether the patient's answers are recorded), the page state the patient's last
// training left put back into the module's page when a patient is chosen (the page's first
// state when there is none or no patient is chosen), and whose trainings the next ones are.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/Options.h"
#include "host/PageState.h"
#include "host/RecordStore.h"

class THostSettingsWindow;
class TWinControl;

class PatientChoice {
public:
    // `page` is the module's page embedded in `window` (may be null); its state now is the
    // state every patient without a saved one starts from.
    PatientChoice(THostSettingsWindow& window, TWinControl* page, std::string moduleId, bool headless,
                  RecordStore& store, const HostOptions& options);

    // --new-patient and --patient. False with the reason (UTF-8).
    bool Create(const std::string& name, std::string& error);
    bool Choose(const std::string& name, std::string& error);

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
    void choose(const std::optional<Patient>& patient);
    void picked(int index);
    void newPatient();
    void rename();
    void remove();
    void progress();
    void recordAnswers(bool on);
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
};
