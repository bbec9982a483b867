#pragma once
// The program's start on an application object: its name, the widget message handler,
// the font substitutes and the sound player, then Main with the command line.
class QApplication;

int RunProgram(QApplication& app);
