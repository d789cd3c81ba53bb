# SPDX-FileCopyrightText: 2026 Morvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell tests after they define fail(): need TOOL... fails the test at once where
# a tool it runs is missing, and says which command installs it, rather than failing later on a
# "not found" somewhere in its output.
need() {
    for tool; do
        command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing: ./scripts/setup installs it"
    done
}
