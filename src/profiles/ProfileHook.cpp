/*
 * Draws one borehole for a page request. drawProfile copies the page's call into a new clsPROFIL
 * through its setters and into a ProfileArguments, then calls PROFIL with the data DAT. The
 * setters must come first, because PROFIL draws from them. installProfiles puts drawProfile into
 * the pages' hook.
 */
#include "profiles/ProfileHook.h"

#include "pages/PageHooks.h"
#include "profiles/clsPROFIL.h"

namespace profiles {

void drawProfile(const pages::ProfileCall& call) {
    clsPROFIL p;
    p.setEBOACAD(call.EBOACAD);
    p.setEclsBILD(call.EclsBILD, call.settings);
    p.setEH(call.EH);
    p.setEOPTH(call.EOPTH);
    p.setETAV(call.ETAV);
    p.setEYB(call.EYB);
    p.setEROK(call.EROK);
    ProfileArguments a;
    a.SYMBOLE = call.SYMBOLE;
    a.FARBEN = call.FARBEN;
    a.BUV = call.BUV;
    a.BEMV = call.BEMV;
    a.BFV = call.BFV;
    a.BZSV = call.BZSV;
    a.ARV = call.ARV;
    a.SG = call.SG;
    a.X = call.X;
    a.BOKOT = call.BOKOT;
    a.BOBKEN = call.BOBKEN;
    p.PROFIL(call.DAT, a);
}

void installProfiles(pages::PageHooks& hooks) {
    hooks.clsPROFIL = drawProfile;
}

} // namespace profiles
