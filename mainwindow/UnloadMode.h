#pragma once
// Why the main window is unloaded, as its Form_QueryUnload (and that of the windows that
// follow its numbering) takes it.
struct UnloadModes {
    enum UnloadMode : int {
        kUnloadCloseBox = 0,     // the close box or the window menu's Close
        kUnloadProgram = 1,      // the program itself (the tray's shutdown item)
        kUnloadSessionEnd = 2,   // the desktop session ends
        kUnloadTaskManager = 3,  // a termination signal
    };
};
