/*
 * Answers a press by its count: up to 2 it draws, 10 punishes, 11 closes the form, and the rest
 * show the notice.
 */
#include "fortune/press.h"

#include "window/main_form.h"

namespace fortune {

void attach(MainForm& main)
{
    main.uranau1.Click = [&main] { main.uranau1_Click(); };
}

}  // namespace fortune

void MainForm::uranau1_Click()
{
    Label2.Top = -Label2.Height;
    Label2.Visible = false;

    // The exact counts come first, since 10 and 11 also exceed 2.
    if (st.clicks == 10)
        punishment();
    else if (st.clicks == 11)
        flight();
    else if (st.clicks > 2)
        closingNotice();
    else
        drawStage();

    st.clicks = static_cast<std::int16_t>(st.clicks + 1);
    kekk.Visible = true;
    Labell.Left = -Labell.Width;
}
