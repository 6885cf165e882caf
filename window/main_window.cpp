#include "window/main_window.h"

#include "window/colours.h"

#include <QFont>

namespace {

// The layout's face. Linux has no font of that name, and fontconfig would map
// it to a Latin face, so it is given Japanese gothic substitutes explicitly.
const QString kFace = QStringLiteral("ＭＳ Ｐゴシック");

QFont face(qreal points) { return forms::layoutFont(kFace, points); }

}  // namespace

QFont MainWindow::windowFont()
{
    QFont::insertSubstitutions(kFace, {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
    return face(9.75);
}

MainWindow::MainWindow(forms::Runtime& runtime, sound::MediaCommands& media)
    : Form(runtime, QStringLiteral("mainWindow")), media_(media)
{
    layOut();
    Load = [this] { onLoad(); };
    Unload = [this] { onClose(); };
    namePoll.Timer = [this] { onNamePoll(); };
    nameBox.Change = [this] { onNameChanged(); };
    drawButton.Click = [this] { onDrawClicked(); };
}

void MainWindow::layOut()
{
    Caption = "必殺！！ＤＯＳ／Ｖ投げっっ！！！\u3000\u3000\u3000\u3000\u3000\u3000ぐはぁっ";
    setClientSize(7035, 4305);
    setFont(windowFont());
    ForeColor = colours::kBlack;
    BackColor = colours::kWindowLight;

    // Places in twips within the container, and font sizes in points.
    const struct {
        forms::Element& element;
        forms::Twips left, top, width, height;
        qreal points;
    } places[] = {
        {slipNumber, 1680, 3480, 1575, 375, 14.25},
        {nameBox, 1080, 120, 3495, 495, 15.75},
        {drawButton, 3840, 3240, 3135, 975, 24},
        {resultPane, 0, 720, 6975, 2415, 9.75},
        {punishmentText, 360, 360, 6255, 1815, 72},
        {banner, 1080, 960, 3840, 960, 48},
        {paneHeading, 2640, 0, 1575, 375, 18},
        {fortuneTitle, 360, 360, 6255, 1815, 72},
        {fortuneMessage, 0, 2040, 6855, 375, 9.75},
        {slipSuffix, 3240, 3480, 375, 375, 18},
        {slipPrefix, 120, 3480, 1695, 375, 18},
        {nameHint, 4560, 120, 2415, 495, 24},
        {nameCaption, 0, 120, 975, 495, 24},
    };
    for (const auto& p : places) {
        p.element.place(p.left, p.top, p.width, p.height);
        p.element.setFont(face(p.points));
    }

    const struct {
        forms::Label& label;
        const char* caption;
        bool centred;
    } labels[] = {
        {punishmentText, "天誅！", true},
        {paneHeading, "結果の窓", true},
        {fortuneTitle, "", true},
        {fortuneMessage, "", true},
        {slipSuffix, "号", false},
        {slipPrefix, "おみくじ第", false},
        {nameHint, "←入力せよ", false},
        {nameCaption, "名前", false},
    };
    for (const auto& l : labels) {
        l.label.Caption = l.caption;
        l.label.setCentred(l.centred);
        l.label.setTransparent(true);
    }
    punishmentText.ForeColor = colours::kRed;
    fortuneTitle.ForeColor = colours::kBlack;
    fortuneMessage.ForeColor = colours::kNavy;

    banner.Caption = "抽選中！";
    banner.BackColor = colours::kMagenta;
    banner.setAutoSize(true);

    namePoll.Interval = 10;

    slipNumber.Enabled = false;
    slipNumber.setCentred(true);
    // The substitute face's digits are wider than the layout's: condensed a
    // little, the longest slip number still shows whole in the narrow box.
    QFont digits = face(14.25);
    digits.setStretch(90);
    slipNumber.setFont(digits);

    drawButton.Caption = "占う";
    drawButton.Enabled = false;

    resultPane.BackColor = colours::kWhite;
    resultPane.ForeColor = forms::kWindowText;
    resultPane.TabStop = false;

    // Labels never take the focus, and the button starts disabled, so the
    // name box holds it when the window opens.
    setTabOrder({&drawButton, &nameBox, &slipNumber});
}
