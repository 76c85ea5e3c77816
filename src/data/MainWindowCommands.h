#pragma once

namespace data {

// The commands of the main window that the windows inside it run from their own keys: a
// status-bar panel exactly as a click on it runs it (panel 8 saves the input form's data set),
// and the Quit command (the save question of the exit, then the end of the program without
// handing back to the frame program). The main window implements it and installs itself at
// start-up; the libraries below the shell reach it through mainWindowCommands(), as they reach
// the project context.
class MainWindowCommands {
public:
    virtual ~MainWindowCommands() = default;
    virtual void stbMAIN_PanelClick(int panel) = 0;
    virtual void mnuBEENDEN_Click() = 0;
};

// The commands in force: the installed ones, or commands that do nothing when none are
// installed (a form shown without a main window).
MainWindowCommands& mainWindowCommands();
// Installs commands for the rest of the run (nullptr: back to none); returns the previous ones.
// The caller keeps them alive while they are installed.
MainWindowCommands* setMainWindowCommands(MainWindowCommands* commands);

// Installs commands for the lifetime of the guard and then restores the previous ones.
class ScopedMainWindowCommands {
public:
    explicit ScopedMainWindowCommands(MainWindowCommands& commands);
    ~ScopedMainWindowCommands();
    ScopedMainWindowCommands(const ScopedMainWindowCommands&) = delete;
    ScopedMainWindowCommands& operator=(const ScopedMainWindowCommands&) = delete;

private:
    MainWindowCommands* previous_;
};

} // namespace data
