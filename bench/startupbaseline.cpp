// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What any window of this size pays: Qt, the X connection, the program's look and one line
// of text, which makes fontconfig load the font as the program's captions do.
#include "classiclook.h"
#include "firstframe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    leaveAtFirstFrame();
    QApplication app(argc, argv);
    applyClassicLook(app);
    QMainWindow window;
    auto *line = new QLabel(QStringLiteral("Маркировка"));
    line->setFixedSize(520, 430);
    window.setCentralWidget(line);
    window.show();
    return app.exec();
}
