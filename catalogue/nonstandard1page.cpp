// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

namespace Catalogue {
const MarkingPage nonStandardPage1{.name = "TabSheet4", .tab = "Нестандартная 1"};
} // namespace Catalogue
