#pragma once
// The main window's design in one table: every control with its container, design
// position and size in twips, caption, colours, font, visibility and What's-This help id;
// the menu entries in menu order; the timers. MainWindowUi builds the window from these
// tables and the structural test walks the same tables.
#include <QRect>
#include <QString>
#include <vector>

enum class ControlKind {
    Label,          // QLabel
    Picture,        // PictureBox: an image holder or a container with a back colour
    Surface,        // DrawSurface: a picture box the program draws into
    TextBox,        // QLineEdit
    Button,         // QPushButton
    GraphicButton,  // GraphicButton
    DropDownList,   // QComboBox
    VScrollBar,     // QScrollBar, vertical
    Line,           // LineControl
};

enum class TextAlign { Left, Centre, Right };

struct FontSpec {
    QString family{};  // empty: the window's default font
    double points = 0;
    bool bold = false;
    bool isSet() const { return !family.isEmpty(); }
};

constexpr long long kDefaultColor = -1;  // the toolkit's colour; for a back colour: none

struct ControlSpec {
    QString name{};  // the widget's objectName
    int index = -1;  // the element of a control array, -1 for a single control
    ControlKind kind = ControlKind::Label;
    QString container{};     // the containing control's name; empty for the window itself
    QRect twips{};           // design position and size relative to the container
    bool positioned = true;  // false: the design gives no position; placed at run time
    QString caption{};
    long long foreColor = kDefaultColor;  // colour value (system colours from &H80000000)
    long long backColor = kDefaultColor;  // labels: kDefaultColor means a transparent back
    FontSpec font{};
    TextAlign align = TextAlign::Left;
    bool visible = true;
    bool enabled = true;
    bool readOnly = false;
    int helpId = 0;         // What's-This help id given by the load; 0 for none
    QString picture{};      // the picture shown (Pictures.h), empty for none
    QString downPicture{};  // a graphical button's second picture
    QString toolTip{};
    bool handCursor = false;  // the controls that open a web page have their own pointer
};

// "LabelCalDate(3)" for an element of a control array, else the bare name.
QString ControlKey(const QString& name, int index);

// Every control, containers before what they hold, in creation order (later controls lie
// above earlier ones of the same container).
const std::vector<ControlSpec>& MainWindowControls();

struct MenuSpec {
    QString name{};
    QString parent{};  // empty: on the menu bar (or, for mnuPopup, a menu of its own)
    QString caption{};
    bool separator = false;
    bool submenu = false;
    bool checkable = false;  // the mode, start-day and start-mode entries
    bool checked = false;
    bool visible = true;
    bool enabled = true;
    int index = -1;  // an element of a menu array
};

// The menu bar's entries in menu order, then the popup menu that is not on the bar.
const std::vector<MenuSpec>& MainWindowMenus();

struct TimerSpec {
    QString name{};
    int intervalMs;
    bool enabled;  // running from the window's creation
};
const std::vector<TimerSpec>& MainWindowTimers();

// The window's own design values.
constexpr long long kMainBackColor = 0x8B6C5A;
constexpr long long kFrameColor = 0xF0E8E2;
constexpr long long kSysWindowBackground = 0x80000005;
constexpr long long kSysWindowText = 0x80000008;
constexpr long long kSysAppWorkspace = 0x8000000C;
constexpr long long kSysButtonFace = 0x8000000F;
