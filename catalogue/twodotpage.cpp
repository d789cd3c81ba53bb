// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

namespace Catalogue {
const MarkingPage twoDotPage{.name = "TabSheet3", .tab = "Цветовая (2 точки)"};
} // namespace Catalogue
