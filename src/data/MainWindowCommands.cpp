#include "data/MainWindowCommands.h"

namespace data {

namespace {

class NoCommands : public MainWindowCommands {
public:
    void stbMAIN_PanelClick(int) override {}
    void mnuBEENDEN_Click() override {}
};

MainWindowCommands* installed = nullptr;

} // namespace

MainWindowCommands& mainWindowCommands() {
    static NoCommands none;
    return installed != nullptr ? *installed : none;
}

MainWindowCommands* setMainWindowCommands(MainWindowCommands* commands) {
    MainWindowCommands* previous = installed;
    installed = commands;
    return previous;
}

ScopedMainWindowCommands::ScopedMainWindowCommands(MainWindowCommands& commands)
    : previous_(setMainWindowCommands(&commands)) {}

ScopedMainWindowCommands::~ScopedMainWindowCommands() {
    setMainWindowCommands(previous_);
}

} // namespace data
