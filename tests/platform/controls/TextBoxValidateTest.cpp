// Validate of a text box, emulated on focus changes: a refused value keeps the focus.
#include "platform/controls/TextBox.h"
#include "support/WindowClicks.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using controls::TextBox;

// A shown, active form with two text boxes and a button; txtNMAX has the focus and refuses its
// value while `refuse` is set.
class ValidateOnForm : public ::testing::Test {
protected:
    void SetUp() override {
        form.resize(300, 200);
        txtNMAX = new TextBox(QStringLiteral("txtNMAX"), &form);
        txtNMAX->setGeometry(10, 10, 100, 24);
        txtEPS = new TextBox(QStringLiteral("txtEPS"), &form);
        txtEPS->setGeometry(10, 50, 100, 24);
        cmdOK = new QPushButton(QStringLiteral("OK"), &form);
        cmdOK->setGeometry(10, 100, 80, 24);
        QObject::connect(cmdOK, &QPushButton::clicked, [this] { ++okClicks; });
        QObject::connect(txtNMAX, &TextBox::Validate, [this](bool& cancel) {
            ++validations;
            cancel = refuse;
        });
        ASSERT_TRUE(showActive(form));
        txtNMAX->setFocus();
        ASSERT_TRUE(txtNMAX->hasFocus());
        validations = 0;
    }

    QWidget form;
    TextBox* txtNMAX = nullptr;
    TextBox* txtEPS = nullptr;
    QPushButton* cmdOK = nullptr;
    bool refuse = true;
    int validations = 0;
    int okClicks = 0;
};

TEST_F(ValidateOnForm, a_refused_value_keeps_the_focus_whichever_way_it_would_leave) {
    clickInWindow(*txtEPS);
    EXPECT_TRUE(txtNMAX->hasFocus());
    clickInWindow(*cmdOK);
    EXPECT_TRUE(txtNMAX->hasFocus());
    EXPECT_EQ(okClicks, 0); // the click never reached the button
    QTest::keyClick(txtNMAX, Qt::Key_Tab);
    EXPECT_TRUE(txtNMAX->hasFocus());
    txtEPS->setFocus();
    EXPECT_TRUE(txtNMAX->hasFocus());
    EXPECT_EQ(validations, 4);
}

TEST_F(ValidateOnForm, an_accepted_value_lets_the_focus_go_after_one_validation) {
    refuse = false;
    clickInWindow(*cmdOK);
    EXPECT_TRUE(cmdOK->hasFocus());
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(validations, 1);

    txtNMAX->setFocus();
    QTest::keyClick(txtNMAX, Qt::Key_Tab);
    EXPECT_FALSE(txtNMAX->hasFocus());
    EXPECT_EQ(validations, 2);
}

TEST_F(ValidateOnForm, a_press_delivered_to_the_widget_directly_is_swallowed_too) {
    // Without the window (as some input paths deliver presses), the focus change is taken back
    // after the fact and the rest of the click is dropped.
    QTest::mouseClick(cmdOK, Qt::LeftButton);
    EXPECT_TRUE(txtNMAX->hasFocus());
    EXPECT_EQ(okClicks, 0);
    EXPECT_EQ(validations, 1);
}

TEST_F(ValidateOnForm, a_control_without_causes_validation_takes_the_focus_unasked) {
    controls::TextBox* other = txtEPS;
    other->CausesValidation(false);
    clickInWindow(*other);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(validations, 0);
}

} // namespace
