#include "window/main_form.h"

#include <QFont>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The layout's face. Linux has no font of that name, and fontconfig would map
// it to a Latin face, so it is given Japanese gothic substitutes explicitly.
const QString kFace = QStringLiteral("ＭＳ Ｐゴシック");

QFont face(qreal points) { return forms::layoutFont(kFace, points); }

}  // namespace

MainForm::MainForm(forms::Runtime& runtime, sound::MediaCommands& media)
    : Form(runtime, QStringLiteral("main")), media_(media)
{
    layOut();
    Load = [this] { main_Load(); };
    Unload = [this] { main_Unload(); };
    Timer1.Timer = [this] { Timer1_Timer(); };
    txtname.Change = [this] { txtname_Change(); };
}

void MainForm::layOut()
{
    QFont::insertSubstitutions(kFace, {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});

    Caption = "必殺！！ＤＯＳ／Ｖ投げっっ！！！\u3000\u3000\u3000\u3000\u3000\u3000ぐはぁっ";
    setClientSize(7035, 4305);
    setFont(face(9.75));
    window()->setFont(font());
    ForeColor = 0x00000000;
    BackColor = forms::kButtonFace;

    Timer1.Interval = 10;

    Te.place(1680, 3480, 1575, 375);
    Te.Enabled = false;
    Te.setCentred(true);
    // The substitute face's digits are wider than the layout's: condensed a
    // little, the longest slip number still shows whole in the narrow box.
    QFont number = face(14.25);
    number.setStretch(90);
    Te.setFont(number);

    txtname.place(1080, 120, 3495, 495);
    txtname.setFont(face(15.75));

    uranau1.place(3840, 3240, 3135, 975);
    uranau1.Caption = "占う";
    uranau1.Enabled = false;
    uranau1.setFont(face(24));

    kemado.place(0, 720, 6975, 2415);
    kemado.BackColor = 0x00FFFFFF;
    kemado.ForeColor = forms::kWindowText;
    kemado.surface()->setFocusPolicy(Qt::NoFocus);

    Label2.place(360, 360, 6255, 1815);
    Label2.Caption = "天誅！";
    Label2.ForeColor = 0x000000FF;
    Label2.setCentred(true);
    Label2.setTransparent(true);
    Label2.setFont(face(72));

    Labell.place(1080, 960, 3840, 960);
    Labell.Caption = "抽選中！";
    Labell.BackColor = 0x00FF00FF;
    Labell.setFont(face(48));
    Labell.setAutoSize(true);

    kekk.place(2640, 0, 1575, 375);
    kekk.Caption = "結果の窓";
    kekk.setCentred(true);
    kekk.setTransparent(true);
    kekk.setFont(face(18));

    L1.place(360, 360, 6255, 1815);
    L1.ForeColor = 0x00000000;
    L1.setCentred(true);
    L1.setTransparent(true);
    L1.setFont(face(72));

    lest.place(0, 2040, 6855, 375);
    lest.ForeColor = 0x00800000;
    lest.setCentred(true);
    lest.setTransparent(true);
    lest.setFont(font());

    Label4.place(3240, 3480, 375, 375);
    Label4.Caption = "号";
    Label4.setTransparent(true);
    Label4.setFont(face(18));

    Lad.place(120, 3480, 1695, 375);
    Lad.Caption = "おみくじ第";
    Lad.setTransparent(true);
    Lad.setFont(face(18));

    Label3.place(4560, 120, 2415, 495);
    Label3.Caption = "←入力せよ";
    Label3.setTransparent(true);
    Label3.setFont(face(24));

    Label1.place(0, 120, 975, 495);
    Label1.Caption = "名前";
    Label1.setTransparent(true);
    Label1.setFont(face(24));

    // Labels never take the focus; the disabled button passes it to the name.
    QWidget::setTabOrder(uranau1.widget(), txtname.widget());
    QWidget::setTabOrder(txtname.widget(), Te.widget());
    txtname.widget()->setFocus();
}
