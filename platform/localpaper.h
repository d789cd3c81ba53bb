// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageSize>

// The paper the user's locale prints on: Letter where it says so (LC_PAPER on Linux, the
// user's paper size setting on Windows), A4 everywhere else.
QPageSize::PageSizeId localePaper();
