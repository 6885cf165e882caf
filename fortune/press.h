#pragma once

class MainForm;

namespace fortune {

// Banner and drop moves per second: one twip each, so the banner crosses the
// pane in about a second and a half on any machine and display.
inline constexpr double kMovesPerSecond = 7200.0;

// Connects the window's draw button to the press.
void attach(MainForm& main);

}  // namespace fortune
