#pragma once
// The headless script: one command a line, acting on the form that takes the input at that
// moment (the settings window, the training form, or a dialog open over either).
//
//   start [FIRST SECOND]     start a training with the two host values (0 0 by default)
//   tick [N]                 N timer ticks, one virtual second each (1 by default)
//   key NAME|CODE            a key pressed and released: Enter, Escape, Pause, Space, Multiply,
//                            Add, Tab, Up, Down, Left, Right, a letter or digit, or a code
//   click NAME               a click on the shown, enabled control of that name (a dialog's
//                            button also by its caption)
//   type NAME TEXT           focus the edit, replace its text with TEXT (the rest of the line),
//                            leave it
//   select NAME INDEX        pick item INDEX (from 0) of the combo box from its open list
//   updown NAME up|down      a click on one arrow of the up-down
//   shot FILE                a PNG screenshot
//   dump FILE                the control-tree dump (JSON)
//   close                    the window's close, as a window manager asks for it (Alt+F4), for
//                            the form that takes the input
//   terminate                the program asked to end: it sends itself SIGTERM
//
// Blank lines are skipped; "#" at the start of a line or after a blank begins a comment, except
// inside the TEXT of "type", which is taken as it stands.

#include <string>
#include <vector>

enum class ScriptOp { Start, Tick, Key, Click, Type, Select, UpDown, Shot, Dump, Close, Terminate };

struct ScriptCommand {
    ScriptOp op = ScriptOp::Tick;
    int line = 0;              // 1-based line number in the file
    std::string source;        // the line as written (for messages)
    long first = 0, second = 0;  // start
    int count = 1;             // tick
    int key = 0;               // key: the virtual-key code
    std::string name;          // click, type, select, updown: the control (UTF-8)
    std::string text;          // type: the new text (UTF-8)
    int index = 0;             // select
    bool up = true;            // updown
    std::string file;          // shot, dump
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// Parses a whole script. False with the first line that cannot be read.
bool ParseScript(const std::string& text, std::vector<ScriptCommand>& commands, ScriptError& error);

// The virtual-key code of a key name or code as the script writes it; -1 when it is none.
int KeyCodeOf(const std::string& name);
