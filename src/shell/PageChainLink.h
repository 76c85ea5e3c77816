#pragma once

namespace shell {

// The two page chains as the evaluate commands use them. Loading page 1 of a chain loads and
// draws the whole chain into the main window's MDI area and moves the start page's progress
// bar; loading a chain that is loaded already does nothing, so its pages keep their drawings.
// Showing page 1 brings it to the front as the active child window. Failures are raised
// (vb::RuntimeError) to the command's error box.
class PageChainLink {
public:
    virtual ~PageChainLink() = default;
    // Input report pages mdiESEITE1 to mdiESEITE3, from the current data set's input tables.
    virtual void mdiESEITE1_Load() = 0;
    virtual void mdiESEITE1_Show() = 0;
    // Result pages mdiSEITE1 to mdiSEITE5 (and the probabilistic pages after a probabilistic
    // run), from the current data set's result tables; while A1.BONEU is still true they write
    // the default picture settings of a fresh result.
    virtual void mdiSEITE1_Load() = 0;
    virtual void mdiSEITE1_Show() = 0;
    // Unloads the result pages: a recalculation replaces the results they show, so that the
    // next loading reads the new ones instead of finding the chain loaded.
    virtual void mdiSEITE1_Unload() {}
};

} // namespace shell
