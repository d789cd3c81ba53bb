// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

namespace Catalogue {
const MarkingPage fourDotPage{.name = "TabSheet2", .tab = "Цветовая (4 точки)"};
} // namespace Catalogue
