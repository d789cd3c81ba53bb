// SPDX-FileCopyrightText: 2026 Morvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt 6.4's AT-SPI bridge takes some requests that a screen reader does not send, but any program
// of the user's may, and crashes or hangs on them, or puts what memory holds into a field:
// - a Table request to an object that is no table, such as a list's item, or for a cell the
//   table has not: the bridge asks for the table or the cell that is not there;
// - CutText or DeleteText ending before it starts, on an object without editable text: the
//   bridge cuts a negative length out of a string;
// - InsertText with a length past its text, as libatspi gives it, in bytes: the bridge pads the
//   text to that length with whatever memory holds;
// - the extents of a text range past the text's ends: the bridge asks for each character's,
//   billions of them;
// - a point in a text, in window coordinates, of an object whose window is not made yet: the
//   bridge asks the window that is not there for its place.
// A guard stands in front of the bridge on its connection, answers those with an error or does
// them itself as meant, and passes all else on. From this call on, it is put there whenever Qt's
// accessibility turns on. A Qt that names its connection or the objects' path otherwise is left
// as it is.
void guardAtSpiBridge();
