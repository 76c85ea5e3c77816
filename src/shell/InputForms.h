#pragma once

#include "shell/InputFormLink.h"

namespace shell {

// The input form behind File/New and File/Open: a new mdiEINGABE, loaded, as its own link.
class InputForms : public InputFormFactory {
public:
    // A failure of the form's load goes to the command that asked for the form.
    InputFormLink* create() override;
};

} // namespace shell
