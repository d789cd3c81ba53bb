// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "markingpage.h"

#include <span>

// The marking pages, in tab order; each is described in its own *page.cpp file, and pages() lists them.
namespace Catalogue {
extern const MarkingPage codePage;
extern const MarkingPage fourDotPage;
extern const MarkingPage twoDotPage;
extern const MarkingPage nonStandardPage1;
extern const MarkingPage nonStandardPage2;

std::span<const MarkingPage *const> pages();
} // namespace Catalogue
