#pragma once

namespace pages {
struct PageHooks;
struct ProfileCall;
} // namespace pages

namespace profiles {

// Draws one borehole of the input cross-section as the page asks (one drawer per call: the
// properties are all set anew for every borehole).
void drawProfile(const pages::ProfileCall& call);

// Fills the pages' borehole hook with drawProfile.
void installProfiles(pages::PageHooks& hooks);

} // namespace profiles
