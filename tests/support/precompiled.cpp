// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

// The translation unit that the test programs' precompiled headers are built
// with; it holds nothing of its own.
