// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program says about itself, each in one place.
namespace ProgramInfo {
// The main window's caption and the About picture's title.
inline constexpr char Title[] = "Morvane v1.0";
// The project's web page: the author notice points to it and the About picture shows it.
inline constexpr char WebAddress[] = "www.morvane.example.org";
} // namespace ProgramInfo
