#include "data/MainWindowCommands.h"

namespace data {

namespace {

class NoCommands : public MainWindowCommands {
public:
    void stbMAIN_PanelClick(int) override {}
    void mnuBEENDEN_Click() override {}
};

MainWindowCommands* installedCommands = nullptr;

} // namespace

MainWindowCommands& mainWindowCommands() {
    static NoCommands none;
    return installedCommands != nullptr ? *installedCommands : none;
}

MainWindowCommands* setMainWindowCommands(MainWindowCommands* commands) {
    MainWindowCommands* previous = installedCommands;
    installedCommands = commands;
    return previous;
}

ScopedMainWindowCommands::ScopedMainWindowCommands(MainWindowCommands& commands)
    : previous_(setMainWindowCommands(&commands)) {}

ScopedMainWindowCommands::~ScopedMainWindowCommands() {
    setMainWindowCommands(previous_);
}

} // namespace data
