// Resizing the form centres the tab control and keeps the name frame above it; a minimized form
// keeps its layout; the main window's sub-window opens in the form's size.
#include "input/form/FormLayout.h"

#include "FormFixture.h"
#include "platform/controls/Frame.h"
#include "platform/controls/SSTab.h"
#include "platform/vb/Units.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

using namespace formtest;

class Layout : public FormTest {};

TEST_F(Layout, the_tab_control_is_centred_below_the_name_frame) {
    input::mdiEINGABE& f = load();
    const double frameHeight = f.fraKEN->Height();
    const double tabWidth = f.SSTab->Width();
    for (int pixels : {1000, 700}) {
        SCOPED_TRACE(pixels);
        f.resize(pixels, f.height());
        const input::FormPositions p =
            input::formPositions(units::pixelsToTwips(pixels), tabWidth, frameHeight);
        EXPECT_NEAR(f.SSTab->Left(), p.tabLeft, units::twipsPerPixel);
        EXPECT_NEAR(f.SSTab->Top(), 1.5 * frameHeight, units::twipsPerPixel);
        EXPECT_NEAR(f.fraKEN->Left(), p.tabLeft, units::twipsPerPixel);
        EXPECT_NEAR(f.fraKEN->Top(), 0.35 * frameHeight, units::twipsPerPixel);
    }
    EXPECT_EQ(f.SSTab->Width(), tabWidth); // sizes never change

    const double left = f.SSTab->Left();
    f.showMinimized();
    f.resize(1200, f.height());
    EXPECT_EQ(f.SSTab->Left(), left);
}

TEST_F(Layout, a_sub_window_opens_in_the_size_the_form_is_made_in) {
    QMdiArea area;
    area.resize(1400, 1000);
    area.show();
    auto form = std::make_unique<input::mdiEINGABE>();
    form->Form_Load();
    const QSize made = form->size();
    QMdiSubWindow* sub = area.addSubWindow(form.release());
    sub->show();
    EXPECT_EQ(sub->widget()->size(), made);
}

} // namespace
