#include "tests/support/main_form_fixture.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <chrono>

namespace {

using NameBox = MainFormTest;

void compose(QLineEdit* edit, const QString& preedit, const QString& commit = {})
{
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QCoreApplication::sendEvent(edit, &event);
}

TEST_F(NameBox, ButtonWaitsForTextThenStaysEnabled)
{
    form->Timer1.Timer();
    EXPECT_FALSE(form->uranau1.Enabled);

    typeName("a");
    EXPECT_FALSE(form->uranau1.Enabled) << "only the timer enables the button";
    form->Timer1.Timer();
    EXPECT_TRUE(form->uranau1.Enabled);
    EXPECT_TRUE(form->uranau1.widget()->isEnabled());

    typeName("");
    form->Timer1.Timer();
    EXPECT_TRUE(form->uranau1.Enabled);
}

TEST_F(NameBox, TextInCompositionIsNotTextYet)
{
    QLineEdit* edit = form->txtname.lineEdit();
    compose(edit, "たろ");
    form->Timer1.Timer();
    EXPECT_EQ(form->txtname.Text(), "");
    EXPECT_FALSE(form->uranau1.Enabled);

    compose(edit, "", "たろう");
    form->Timer1.Timer();
    EXPECT_EQ(form->txtname.Text(), "たろう");
    EXPECT_TRUE(form->uranau1.Enabled);
}

TEST_F(NameBox, EditingTheNameRestartsTheCountAndNothingElse)
{
    typeName("a");
    form->Te.Text = "？？？？？";
    form->L1.Caption = "おしまい";
    form->BackColor = forms::kButtonText;
    media.commands.clear();

    for (const QString& edit : {QString("ab"), QString()}) {
        SCOPED_TRACE(edit.toStdString());
        form->st.clicks = 7;
        form->uranau1.Caption = "それでも占う";
        typeName(edit);
        EXPECT_EQ(form->st.clicks, 0);
        EXPECT_EQ(form->uranau1.Caption(), "占う");
        EXPECT_EQ(form->Te.Text(), "？？？？？");
        EXPECT_EQ(form->L1.Caption(), "おしまい");
        EXPECT_EQ(form->BackColor, forms::kButtonText);
    }
    EXPECT_TRUE(media.commands.empty());
}

TEST_F(NameBox, TakesWhateverCanBeTypedOrPasted)
{
    const QString cases[] = {
        "x",
        QString(100'000, QChar(u'あ')),
        QString::fromUtf8("👨‍👩‍👧‍👦🎍"),               // emoji with joiners
        QString::fromUtf8("e\u0301\u0323\u0300"),  // combining marks
        QString::fromUtf8("\u202Eevil\u200B"),     // direction override, zero width
    };
    for (const QString& name : cases) {
        SCOPED_TRACE(name.left(8).toStdString());
        form = std::make_unique<MainForm>(runtime, media);
        form->Load();
        form->st.clicks = 3;

        const auto start = std::chrono::steady_clock::now();
        form->txtname.lineEdit()->insert(name);
        form->Timer1.Timer();
        const auto elapsed = std::chrono::steady_clock::now() - start;

        EXPECT_EQ(form->txtname.Text(), name) << "the whole text is kept";
        EXPECT_TRUE(form->uranau1.Enabled);
        EXPECT_EQ(form->st.clicks, 0);
        // Generous: catches quadratic work, not jitter.
        EXPECT_LT(elapsed, std::chrono::seconds(1));
    }
}

}  // namespace
