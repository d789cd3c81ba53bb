// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace AuthorNotice {
// Who holds the rights, and where newer versions appear; %1 stands for the web address.
inline constexpr char Text[] = "<center>Права на программу Morvane принадлежат<br>"
                               "её разработчикам.<br><br>"
                               "Новые программы и обновлённые версии<br>"
                               "могут появиться на странице проекта<br>"
                               "%1</center>";
} // namespace AuthorNotice

// Shows the notice "Авторские права" as a message box owned by `owner` and returns when the
// user has dismissed it; until then no other window of the program takes input.
void showAuthorNotice(QWidget *owner);
