#pragma once
// Feeds the headless backend from the script: whenever a modal loop waits for input, the next
// command is turned into input for whatever form takes it then (a click at a control's place,
// keys, typed text, ticks). Commands that need a look at the screen between their inputs (typing
// into an edit, picking from an open list) go in steps, one per wait. Screenshots and dumps
// are written at once.
//
// When the script is over, a training that still runs is broken off with Escape and ticked
// until its form closes (exit status 3); then the settings window is closed. A command that
// cannot be carried out ends the script the same way with exit status 2. After `terminate`
// nothing more is fed: the program ends as asked.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "host/Script.h"

class HeadlessBackend;
class HostSession;
class TControl;

class ScriptRunner {
public:
    ScriptRunner(HostSession& session, std::vector<ScriptCommand> commands, std::string scriptName);

    // The backend's feeder.
    void Feed(HeadlessBackend& backend);
    // 0, 2 after a command that failed, 3 when the script ended during a training.
    int ExitStatus() const { return status_; }

private:
    // A step returns true when it queued input (the loop then runs it before the next step).
    using Step = std::function<bool(HeadlessBackend&)>;

    void expand(const ScriptCommand& c);
    void fail(const ScriptCommand& c, const std::string& message);
    void finish(HeadlessBackend& b);
    // The shown, enabled control of that name on the form taking the input, or null (with the
    // reason).
    TControl* findControl(const std::string& name, std::string& why);
    // Queues a click on `c` at a point where the click reaches it. False when it is covered.
    bool clickOn(HeadlessBackend& b, TControl* c);
    // The control the command names when it is a T; else the command fails, saying why (`kind`
    // is what it should have been, "an edit").
    template <class T>
    T* findFor(const ScriptCommand& c, const char* kind);
    // clickOn for the command's control; the command fails when it is covered.
    bool clickFor(HeadlessBackend& b, const ScriptCommand& c, TControl* target);

    HostSession& session_;
    std::vector<ScriptCommand> commands_;
    std::string scriptName_;
    std::size_t next_ = 0;
    std::deque<Step> steps_;
    int ticksLeft_ = 0;
    bool stopping_ = false;
    int endTicks_ = 0;
    int status_ = 0;
};
