// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The sans-serif face the windows and the About picture's address are set in, named once.
namespace Fonts {

// "MS Sans Serif", in which the windows were laid out, where the system has it (Windows), and
// Liberation Sans, the metric twin of Arial, in its place; Arimo and Arial have the same widths.
QStringList sansSerif();

// Makes Liberation Sans available whatever fonts the system has: where it lacks the face, the
// copy built into the program (CMake option MORVANE_BUNDLE_FONT) is registered. A system that
// has the face uses its own copy. Call it before any text is laid out.
void provideSansSerif();

} // namespace Fonts
