// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

int main(int argc, char *argv[])
{
    return runMorvane(argc, argv);
}
