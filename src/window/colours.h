// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/colour.h"

// The colours the window's handlers write, named for what they show.
namespace window::colours {

inline constexpr forms::Colour kBlack = 0x00000000;
inline constexpr forms::Colour kWhite = 0x00FFFFFF;
inline constexpr forms::Colour kNavy = 0x00800000;
inline constexpr forms::Colour kRed = 0x000000FF;
inline constexpr forms::Colour kGreen = 0x0000FF00;

// The banner's four tints, chosen by the first random draw of a press.
inline constexpr forms::Colour kMagenta = 0x00FF00FF;
inline constexpr forms::Colour kCyan = 0x00FFFF00;
inline constexpr forms::Colour kOrange = 0x000080FF;
inline constexpr forms::Colour kBannerTints[] = {kMagenta, kCyan, kGreen, kOrange};

// The window's background, and the dark of a punishment or a black-out.
inline constexpr forms::Colour kWindowLight = forms::kButtonFace;
inline constexpr forms::Colour kWindowDark = forms::kButtonText;
inline constexpr forms::Colour kTitleText = forms::kButtonText;

}  // namespace window::colours
