#pragma once

class QMainWindow;

// Creates the program's windows; the main window is returned for main() to show.
QMainWindow* createForms();
