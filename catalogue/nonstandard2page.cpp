// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

namespace Catalogue {
const MarkingPage nonStandardPage2{.name = "TabSheet5", .tab = "Нестандартная 2"};
} // namespace Catalogue
