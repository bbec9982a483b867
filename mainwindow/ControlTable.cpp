/*
 * Describes the main window's fixed design as three tables: controls, menu entries and timers. The
 * anonymous-namespace builders append entries in creation order, and each container is pushed
 * before any entry that names it in .container, so later entries of a container lie above earlier
 * ones. CountBox and the menu lambdas fill in the fields shared by common entry shapes. The public
 * accessors wrap each builder in a function-local static, so each table is built on the first call
 * and the same reference is returned afterwards. ControlKey joins a control name and array index
 * into one string.
 */
#include "mainwindow/ControlTable.h"

namespace {

using K = ControlKind;
using A = TextAlign;

// Font specs shared by many entries, each with a family, a point size and a bold flag. Fractional
// sizes such as 6.75 and 8.25 are kept exactly in FontSpec.points, which is a double.
const FontSpec kVerdana675Bold{QStringLiteral("Verdana"), 6.75, true};
const FontSpec kVerdana825Bold{QStringLiteral("Verdana"), 8.25, true};
const FontSpec kVerdana9Bold{QStringLiteral("Verdana"), 9, true};
const FontSpec kVerdana975Bold{QStringLiteral("Verdana"), 9.75, true};
const FontSpec kArial825{QStringLiteral("Arial"), 8.25, false};
const FontSpec kArial825Bold{QStringLiteral("Arial"), 8.25, true};
const FontSpec kCourier975{QStringLiteral("Courier"), 9.75, false};
const FontSpec kSansSerif12Bold{QStringLiteral("Microsoft Sans Serif"), 12, true};

// Colour values held in the same long long type as ControlSpec's colour fields. kBarCaption
// colours the mode-bar captions and kDarkRed the Today and Tomorrow captions.
constexpr long long kWhite = 0xFFFFFF;
constexpr long long kBarCaption = 0xC0C0C0;
constexpr long long kDarkRed = 0x0000C0;

// A count box of the totals: Courier, centred, read-only.
ControlSpec CountBox(const char* name, int left, int top, int helpId = 0) {
    // Every count box is 765 by 285 twips with its corner at left and top. The default helpId of 0
    // means the box has no help. The result is a copy, so callers that need a container or
    // starting text set those fields on it before pushing, as the Picture4 boxes below do.
    return {.name = QString::fromLatin1(name),
            .kind = K::TextBox,
            .twips = {left, top, 765, 285},
            .font = kCourier975,
            .align = A::Centre,
            .readOnly = true,
            .helpId = helpId};
}

// Designated initialisers must name ControlSpec fields in their declaration order, or the code
// does not compile. Any field left out keeps its default from the header: index -1, positioned
// true, visible and enabled true, helpId 0, and kDefaultColor for both colours.
std::vector<ControlSpec> Build() {
    std::vector<ControlSpec> t;

    // The mode bar: its background band with the captions, then the pictures in front.
    t.push_back({.name = "picButtonBar",
                 .kind = K::Picture,
                 .twips = {0, 0, 37500, 510},
                 .picture = "ButtonBar"});
    // One row per mode on the bar: the caption label's left and width, the picture's left, the
    // caption text, the label and picture help ids, and the picture name.
    struct Bar {
        const char* mode;
        int labelLeft, labelWidth, pictureLeft;
        const char* caption;
        int labelHelp, pictureHelp;
        const char* picture;
    };
    // Label tops are fixed at 120 and picture tops at 15, so rows differ only horizontally. For
    // Homework, the picture at 1440 is 465 wide, so the caption label at 1905 starts just where
    // the picture ends.
    const Bar bars[] = {
        {"Calendar", 570, 855, 120, " Calendar", 116, 130, "picStashCalendarUp"},
        {"Homework", 1905, 1095, 1440, " Homework", 118, 132, "picStashHomeworkUp"},
        {"Events", 3360, 735, 2895, " Events", 117, 131, "picStashEventsUp"},
        {"Tasks", 4530, 735, 4080, " Tasks", 120, 134, "picStashTasksUp"},
        {"Reminders", 5610, 1095, 5160, " Reminders", 119, 133, "picStashRemindersUp"},
        {"Web", 7050, 1815, 6600, " Online Homework Help", 121, 135, "WebHelp"},
    };
    // The labels are placed in picButtonBar, so their twips are relative to it. Only the Web row
    // sets handCursor.
    for (const Bar& b : bars) {
        const QString mode = QString::fromLatin1(b.mode);
        t.push_back({.name = "LabelBar" + mode,
                     .kind = K::Label,
                     .container = "picButtonBar",
                     .twips = {b.labelLeft, 120, b.labelWidth, 255},
                     .caption = QString::fromLatin1(b.caption),
                     .foreColor = kBarCaption,
                     .font = kVerdana675Bold,
                     .helpId = b.labelHelp,
                     .handCursor = mode == QLatin1String("Web")});
    }
    // A second pass over the same rows, so every bar picture is created after every caption label.
    // The pictures have no container and sit on the window itself. Because picButtonBar is at 0,0,
    // window coordinates and bar coordinates coincide.
    for (const Bar& b : bars) {
        const QString mode = QString::fromLatin1(b.mode);
        // The names are built from the mode, for example PictureBarCalendar and, in the loop
        // above, LabelBarCalendar.
        t.push_back({.name = "PictureBar" + mode,
                     .kind = K::Picture,
                     .twips = {b.pictureLeft, 15, 465, 345},
                     .helpId = b.pictureHelp,
                     .picture = QString::fromLatin1(b.picture),
                     .handCursor = mode == QLatin1String("Web")});
    }
    // Hidden and disabled from creation, with a tooltip but no help id. It has the same 465 by 345
    // size and top of 15 as the bar pictures built in the loop.
    t.push_back({.name = "PictureBarStudySessions",
                 .kind = K::Picture,
                 .twips = {9480, 15, 465, 345},
                 .visible = false,
                 .enabled = false,
                 .picture = "picStashSessionsUp",
                 .toolTip = " Study Sessions "});
    t.push_back({.name = "picHelp",
                 .kind = K::Picture,
                 .twips = {10080, 30, 315, 240},
                 .helpId = 157,
                 .picture = "HelpQuestion"});

    // The title band above the grid, then the day arrows at its two ends.
    t.push_back({.name = "picTop",
                 .kind = K::Picture,
                 .twips = {3240, 480, 30000, 330},
                 .picture = "BandGridTitle"});
    // Placed inside picTop and centred, with help id 129.
    t.push_back({.name = "LabelTop",
                 .kind = K::Label,
                 .container = "picTop",
                 .twips = {720, 0, 6825, 330},
                 .caption = "LabelTop",
                 .foreColor = kWhite,
                 .font = kSansSerif12Bold,
                 .align = A::Centre,
                 .helpId = 129});
    // The left arrow spans 3000 to 3315 and so overlaps picTop, which starts at 3240. Both are on
    // the window, and the arrow is pushed later, so it lies above picTop where they meet.
    t.push_back({.name = "picCalDayDown",
                 .kind = K::Picture,
                 .twips = {3000, 480, 315, 330},
                 .helpId = 147,
                 .picture = "picStashCalDayLeftUp"});
    t.push_back({.name = "picCalDayUp",
                 .kind = K::Picture,
                 .twips = {10560, 480, 315, 330},
                 .helpId = 148,
                 .picture = "picStashCalDayRightUp"});

    // The calendar panel. The header band and today's frame lie behind the cells.
    t.push_back({.name = "picCalendar",
                 .kind = K::Picture,
                 .twips = {120, 480, 2640, 2520},
                 .backColor = kSysWindowBackground,
                 .helpId = 151});
    // The caption is empty and a back colour is set, so the label shows as a plain band. For a
    // label, kDefaultColor would mean a transparent back.
    t.push_back({.name = "LabelCalDayBG",
                 .kind = K::Label,
                 .container = "picCalendar",
                 .twips = {0, 240, 2895, 375},
                 .caption = "",
                 .backColor = 0xDCF5F5,
                 .helpId = 122});
    t.push_back({.name = "LabelCalTileBorder",
                 .kind = K::Label,
                 .container = "picCalendar",
                 .twips = {2160, 840, 375, 375},
                 .caption = "",
                 .backColor = 0x000000});
    // Seven weekday headers 360 twips apart: i=0 at 240 and i=6 at 2400. All are named LabelCalDay
    // and differ only by index, so their keys are LabelCalDay(0) to LabelCalDay(6), and every
    // caption starts as S. The 42 LabelCalDate cells that follow form 6 rows of 7 in the table.
    // For k=9: column 9%7=2 and row 9/7=1, so left is 150+660=810, top is 615+240=855, and the
    // caption is 10.
    for (int i = 0; i < 7; ++i)
        t.push_back({.name = "LabelCalDay",
                     .index = i,
                     .kind = K::Label,
                     .container = "picCalendar",
                     .twips = {240 + 360 * i, 360, 255, 255},
                     .caption = "S",
                     .font = kVerdana675Bold,
                     .align = A::Centre});
    // The design scatters the day cells; they are shown where the load places them.
    for (int k = 0; k < 42; ++k)
        t.push_back({.name = "LabelCalDate",
                     .index = k,
                     .kind = K::Label,
                     .container = "picCalendar",
                     .twips = {150 + 330 * (k % 7), 615 + 240 * (k / 7), 300, 225},
                     .positioned = false,
                     .caption = QString::number(k + 1),
                     .backColor = kSysAppWorkspace,
                     .align = A::Centre});
    // Pushed after the date cells, so within picCalendar the month band and its arrows lie above
    // them.
    t.push_back({.name = "picCalMonthName",
                 .kind = K::Picture,
                 .container = "picCalendar",
                 .twips = {120, 0, 2265, 270},
                 .picture = "BandMonthName"});
    // Fills picCalMonthName exactly: both are 2265 by 270, and the label sits at 0,0.
    t.push_back({.name = "LabelMonth",
                 .kind = K::Label,
                 .container = "picCalMonthName",
                 .twips = {0, 0, 2265, 270},
                 .caption = "LabelMonth",
                 .foreColor = kWhite,
                 .font = kVerdana975Bold,
                 .align = A::Centre,
                 .helpId = 125});
    // The month arrows come after the month band. Where the down arrow (0 to 315) and the up arrow
    // (2280 to 2595) overlap the band (120 to 2385), the arrows lie on top.
    t.push_back({.name = "picCalMonthDown",
                 .kind = K::Picture,
                 .container = "picCalendar",
                 .twips = {0, 0, 315, 270},
                 .helpId = 149,
                 .picture = "picStashCalMonthLeftUp"});
    t.push_back({.name = "picCalMonthUp",
                 .kind = K::Picture,
                 .container = "picCalendar",
                 .twips = {2280, 0, 315, 270},
                 .helpId = 150,
                 .picture = "picStashCalMonthRightUp"});
    t.push_back({.name = "picToday",
                 .kind = K::Picture,
                 .container = "picCalendar",
                 .twips = {360, 2040, 750, 240},
                 .picture = "picStashTodayUp"});
    // Fills picToday exactly, 750 by 240 at 0,0, so the caption is centred over the picture.
    t.push_back({.name = "LabelToday",
                 .kind = K::Label,
                 .container = "picToday",
                 .twips = {0, 0, 750, 240},
                 .caption = "Today",
                 .foreColor = kDarkRed,
                 .font = kVerdana825Bold,
                 .align = A::Centre,
                 .helpId = 127});
    t.push_back({.name = "picTomorrow",
                 .kind = K::Picture,
                 .container = "picCalendar",
                 .twips = {1200, 2040, 1125, 240},
                 .picture = "picStashTomorrowUp"});
    // Fills picTomorrow exactly, 1125 by 240, in the same way LabelToday fills picToday.
    t.push_back({.name = "LabelTomorrow",
                 .kind = K::Label,
                 .container = "picTomorrow",
                 .twips = {0, 0, 1125, 240},
                 .caption = "Tomorrow",
                 .foreColor = kDarkRed,
                 .font = kVerdana825Bold,
                 .align = A::Centre,
                 .helpId = 128});
    // Hidden from creation: a 150 by 165 picture near the lower left of the calendar.
    t.push_back({.name = "picLock",
                 .kind = K::Picture,
                 .container = "picCalendar",
                 .twips = {90, 2175, 150, 165},
                 .visible = false,
                 .picture = "Lock"});

    // The heading under the calendar and the three count lines.
    t.push_back({.name = "picInfoTitle",
                 .kind = K::Picture,
                 .twips = {120, 3120, 2640, 270},
                 .picture = "Band176"});
    // Sits 15 twips lower inside picInfoTitle and is centred across its full 2640 width.
    t.push_back({.name = "LabelInfoTitle",
                 .kind = K::Label,
                 .container = "picInfoTitle",
                 .twips = {0, 15, 2640, 270},
                 .caption = "LabelInfoTitle",
                 .foreColor = kWhite,
                 .font = kVerdana9Bold,
                 .align = A::Centre,
                 .helpId = 124});
    // totals and totalCaptions are read in step by index, so both must keep the same order and
    // hold at least three entries for the loop bound below.
    const char* totals[] = {"LabelTotalAssignments", "LabelFinishedAssignments",
                            "LabelTimeRemaining"};
    const char* totalCaptions[] = {"Assignments Done:", "Assignments Left:", "Study Time Left:"};
    // Rows 360 twips apart, with tops 3510, 3870 and 4230. The labels are right-aligned, so the
    // text ends at 90+1635=1725, just left of the count boxes at 1800.
    for (int i = 0; i < 3; ++i)
        t.push_back({.name = QString::fromLatin1(totals[i]),
                     .kind = K::Label,
                     .twips = {90, 3510 + 360 * i, 1635, 255},
                     .caption = QString::fromLatin1(totalCaptions[i]),
                     .foreColor = kWhite,
                     .font = kArial825,
                     .align = A::Right});
    // Three count boxes share each row, at tops 3450, 3810 and 4170, each 60 twips above its
    // caption label's top. Boxes in the same spot overlap exactly. All are visible in the table,
    // so the last one pushed in each trio lies on top.
    t.push_back(CountBox("TextBoxTotalAssignments", 1800, 3450, 143));
    t.push_back(CountBox("TextBoxClasses", 1800, 3450, 137));
    t.push_back(CountBox("TextBoxTotalTasks", 1800, 3450, 144));
    t.push_back(CountBox("TextBoxFinishedAssignments", 1800, 3810, 138));
    t.push_back(CountBox("TextBoxOtherEvents", 1800, 3810, 140));
    t.push_back(CountBox("TextBoxFinishedTasks", 1800, 3810, 139));
    t.push_back(CountBox("TextBoxTimeRemaining", 1800, 4170, 142));
    t.push_back(CountBox("TextBoxSchedStudy", 1800, 4170, 141));
    t.push_back(CountBox("TextBoxUndatedTasks", 1800, 4170, 145));
    // These five boxes have no help id and sit on the window at lefts 6120 and 5160, away from the
    // totals column.
    t.push_back(CountBox("TextboxAssignments", 6120, 3000));
    t.push_back(CountBox("TextBoxTasks", 6120, 3390));
    t.push_back(CountBox("TextBoxEvents", 6120, 3780));
    t.push_back(CountBox("TextBoxStudySessions", 5160, 3120));
    t.push_back(CountBox("TextboxStudyTime", 5160, 3510));

    // The term box.
    t.push_back({.name = "PictureBoxTerm",
                 .kind = K::Picture,
                 .twips = {360, 3480, 2235, 1170},
                 .backColor = kFrameColor});
    // Inset 60 and 45 in the frame, and 2100 by 1050 inside 2235 by 1170. This leaves a strip of
    // the frame colour on every side: 60 left, 75 right, 45 top and 75 bottom.
    t.push_back({.name = "Picture3",
                 .kind = K::Picture,
                 .container = "PictureBoxTerm",
                 .twips = {60, 45, 2100, 1050},
                 .backColor = kMainBackColor});
    t.push_back({.name = "LabelTerm",
                 .kind = K::Label,
                 .container = "Picture3",
                 .twips = {90, 60, 1815, 255},
                 .caption = "LabelTerm",
                 .foreColor = kWhite,
                 .font = kArial825Bold,
                 .helpId = 126});
    t.push_back({.name = "LabelDaysLeft",
                 .kind = K::Label,
                 .container = "Picture3",
                 .twips = {90, 330, 1815, 255},
                 .caption = "LabelDaysLeft",
                 .foreColor = kWhite,
                 .font = kArial825,
                 .helpId = 123});
    // A plain push button inside the inner box, with help id 110.
    t.push_back({.name = "ButtonSelectTerm",
                 .kind = K::Button,
                 .container = "Picture3",
                 .twips = {165, 660, 1695, 255},
                 .caption = "Edit Class Schedule",
                 .font = kArial825,
                 .helpId = 110});

    // The study-time box.
    t.push_back({.name = "PictureBoxStudyTime",
                 .kind = K::Picture,
                 .twips = {5640, 4320, 2055, 1605},
                 .backColor = kFrameColor});
    // Inset 120 and 90 in a 2055 by 1605 frame, so the frame colour shows 120 on the left and
    // right, 90 at the top and 135 at the bottom.
    t.push_back({.name = "Picture4",
                 .kind = K::Picture,
                 .container = "PictureBoxStudyTime",
                 .twips = {120, 90, 1815, 1380},
                 .backColor = kMainBackColor});
    t.push_back({.name = "LabelStudy",
                 .kind = K::Label,
                 .container = "Picture4",
                 .twips = {30, 60, 1665, 255},
                 .caption = "Study Time Today",
                 .foreColor = kWhite,
                 .font = kArial825Bold,
                 .align = A::Centre});
    // A left of -120 places the label partly beyond Picture4's left edge. The text is
    // right-aligned, so it ends at 855, 45 twips before the value box at 900.
    t.push_back({.name = "LabelMinimum",
                 .kind = K::Label,
                 .container = "Picture4",
                 .twips = {-120, 480, 975, 255},
                 .caption = "Minimum:",
                 .foreColor = kWhite,
                 .font = kArial825,
                 .align = A::Right});
    t.push_back({.name = "LabelRecommended",
                 .kind = K::Label,
                 .container = "Picture4",
                 .twips = {-120, 960, 975, 255},
                 .caption = "Suggested:",
                 .foreColor = kWhite,
                 .font = kArial825,
                 .align = A::Right});
    // Reuses CountBox for the two study-time values inside Picture4.
    for (const char* name : {"TextBoxMinimum", "TextBoxSuggested"}) {
        // name[7] is the first letter after the shared prefix TextBox, so TextBoxMinimum gets top
        // 450 and TextBoxSuggested gets top 900. A name added to this loop must keep that prefix
        // for the choice to hold.
        ControlSpec box = CountBox(name, 900, name[7] == 'M' ? 450 : 900);
        // CountBox leaves container empty, so it is set here. The caption then replaces CountBox's
        // empty text with 00:00.
        box.container = "Picture4";
        box.caption = "00:00";
        t.push_back(box);
    }

    // The alert buttons.
    const char* alerts[] = {"Study Time Alert", "Homework Due Tomorrow", "Homework Due Today",
                            "Late Assignment"};
    // Creates ButtonAlert(0) to ButtonAlert(3), with tops 4800, 5160, 5520 and 5880, help ids 101
    // to 104, and captions from alerts in the same order.
    for (int i = 0; i < 4; ++i)
        t.push_back({.name = "ButtonAlert",
                     .index = i,
                     .kind = K::Button,
                     .twips = {360, 4800 + 360 * i, 2235, 315},
                     .caption = QString::fromLatin1(alerts[i]),
                     .font = kArial825,
                     .helpId = 101 + i});

    // The study stopwatch.
    t.push_back({.name = "Picture5",
                 .kind = K::Picture,
                 .twips = {120, 6300, 2640, 270},
                 .picture = "Band176"});
    // Same 15-twip drop and centring as LabelInfoTitle, on an identical band picture.
    t.push_back({.name = "Label3",
                 .kind = K::Label,
                 .container = "Picture5",
                 .twips = {0, 15, 2640, 270},
                 .caption = "Study Timer",
                 .foreColor = kWhite,
                 .font = kVerdana9Bold,
                 .align = A::Centre});
    t.push_back({.name = "PictureBoxTimer",
                 .kind = K::Picture,
                 .twips = {600, 6645, 1815, 735},
                 .backColor = kFrameColor});
    // A Surface, which the program draws into, so it has no caption or picture. Its white back
    // fills 1275 by 255 at the top of the timer frame.
    t.push_back({.name = "picTime",
                 .kind = K::Surface,
                 .container = "PictureBoxTimer",
                 .twips = {60, 75, 1275, 255},
                 .backColor = kWhite,
                 .helpId = 159});
    // Start and Reset share the same row at top 405, with the same 735 by 255 size.
    t.push_back({.name = "ButtonStart",
                 .kind = K::Button,
                 .container = "PictureBoxTimer",
                 .twips = {60, 405, 735, 255},
                 .caption = "Start",
                 .font = kArial825,
                 .helpId = 111});
    t.push_back({.name = "ButtonReset",
                 .kind = K::Button,
                 .container = "PictureBoxTimer",
                 .twips = {960, 405, 735, 255},
                 .caption = "Reset",
                 .font = kArial825,
                 .helpId = 108});
    // A 255-twip square button with no caption, at the top right of the frame beside picTime.
    t.push_back({.name = "ButtonSeconds",
                 .kind = K::Button,
                 .container = "PictureBoxTimer",
                 .twips = {1440, 60, 255, 255},
                 .caption = "",
                 .helpId = 109});

    // The list and range choosers.
    t.push_back({.name = "PictureBoxViewMenus",
                 .kind = K::Picture,
                 .twips = {3675, 1080, 4275, 405},
                 .backColor = kSysButtonFace});
    t.push_back({.name = "LabelList",
                 .kind = K::Label,
                 .container = "PictureBoxViewMenus",
                 .twips = {60, 75, 435, 255},
                 .caption = "List:",
                 .font = kArial825,
                 .align = A::Right});
    t.push_back({.name = "LabelDateRange",
                 .kind = K::Label,
                 .container = "PictureBoxViewMenus",
                 .twips = {2040, 75, 555, 255},
                 .caption = "Range:",
                 .font = kArial825,
                 .align = A::Right});
    // Both drop-down lists carry only geometry and font here. The table holds no list items for
    // them.
    t.push_back({.name = "ComboList",
                 .kind = K::DropDownList,
                 .container = "PictureBoxViewMenus",
                 .twips = {570, 15, 1335, 330},
                 .font = kArial825});
    t.push_back({.name = "ComboDateRange",
                 .kind = K::DropDownList,
                 .container = "PictureBoxViewMenus",
                 .twips = {2670, 15, 1425, 330},
                 .font = kArial825});

    // The grid with its column headers and scroll bar.
    t.push_back({.name = "picGrid",
                 .kind = K::Surface,
                 .twips = {3000, 1560, 3495, 1215},
                 .backColor = kWhite});
    // Ten column headers 720 twips apart, each 615 wide, leaving 105 between neighbours; for
    // example, i=4 starts at 2880. All share help id 152.
    for (int i = 0; i < 10; ++i)
        t.push_back({.name = "picColHeader",
                     .index = i,
                     .kind = K::Picture,
                     .container = "picGrid",
                     .twips = {720 * i, 0, 615, 315},
                     .backColor = 0xC0E0FF,
                     .helpId = 152});
    // Left 3240 is the grid's width of 3495 minus the bar's 255, so at design size the bar is
    // flush with the grid's right edge. positioned false leaves the real placing to run time.
    t.push_back({.name = "VSGridScroll",
                 .kind = K::VScrollBar,
                 .container = "picGrid",
                 .twips = {3240, 0, 255, 1215},
                 .positioned = false,
                 .helpId = 146});
    // A drawing surface with the system window-background colour value as its back and help id
    // 158.
    t.push_back({.name = "picStatusBar",
                 .kind = K::Surface,
                 .twips = {7680, 6360, 2775, 225},
                 .backColor = kSysWindowBackground,
                 .helpId = 158});
    // Left 7665 is 15 twips before the status bar's 7680, and the line is 15 wide with the same
    // top and height. So at design it runs down the bar's left edge.
    t.push_back({.name = "LineBorder",
                 .kind = K::Line,
                 .twips = {7665, 6360, 15, 225},
                 .positioned = false,
                 .foreColor = kFrameColor});

    // The New buttons: the small ones at their Calendar-mode places, the large ones hidden.
    const char* kinds[] = {"Assignment", "Event", "Task"};
    // Small buttons at lefts 3000, 3750 and 4500, with help ids 105 to 107. Picture names are
    // built from the kind, for example NewEventSmall and NewEventSmallDown.
    for (int i = 0; i < 3; ++i) {
        const QString kind = QString::fromLatin1(kinds[i]);
        t.push_back({.name = "ButtonNew" + kind + "Small",
                     .kind = K::GraphicButton,
                     .twips = {3000 + 750 * i, 945, 555, 555},
                     .positioned = false,
                     .caption = "",
                     .helpId = 105 + i,
                     .picture = "New" + kind + "Small",
                     .downPicture = "New" + kind + "SmallDown"});
    }
    // Large buttons at lefts 3000, 4200 and 5400. They are hidden, have no help id, and carry
    // captions such as New Task. Like the small ones, they have no design position.
    for (int i = 0; i < 3; ++i) {
        const QString kind = QString::fromLatin1(kinds[i]);
        t.push_back({.name = "ButtonNew" + kind,
                     .kind = K::GraphicButton,
                     .twips = {3000 + 1200 * i, 1560, 1095, 1125},
                     .positioned = false,
                     .caption = "New " + kind,
                     .font = kArial825,
                     .visible = false,
                     .picture = "New" + kind});
    }

    // The boxes of the two hidden modes.
    t.push_back({.name = "PictureBoxReminders",
                 .kind = K::Picture,
                 .twips = {360, 4800, 1065, 1095},
                 .positioned = false,
                 .visible = false,
                 .helpId = 136,
                 .picture = "TodaysReminders"});
    // The caption strip starts 780 down the 1095-high picture and spans its full 1065 width.
    t.push_back({.name = "Label1",
                 .kind = K::Label,
                 .container = "PictureBoxReminders",
                 .twips = {0, 780, 1065, 300},
                 .positioned = false,
                 .caption = "Today's Reminders",
                 .foreColor = 0x000000,
                 .font = kArial825,
                 .align = A::Centre});
    // Same size and top as PictureBoxReminders, 1200 twips further right, but with no help id.
    t.push_back({.name = "PictureBoxStudySessions",
                 .kind = K::Picture,
                 .twips = {1560, 4800, 1065, 1095},
                 .positioned = false,
                 .visible = false,
                 .picture = "StudySessions"});
    // Placed higher than Label1, at 690 instead of 780, within a picture of the same height.
    t.push_back({.name = "Label2",
                 .kind = K::Label,
                 .container = "PictureBoxStudySessions",
                 .twips = {0, 690, 1065, 300},
                 .positioned = false,
                 .caption = "Study Sessions",
                 .foreColor = 0x000000,
                 .font = kArial825,
                 .align = A::Centre});

    // The holder of the stash pictures, never shown.
    t.push_back({.name = "picstash",
                 .kind = K::Picture,
                 .twips = {7920, 3000, 2415, 2175},
                 .visible = false});
    // The vector is returned by value into the caller's static table.
    return t;
}

// Each helper returns a MenuSpec by value, so hidden can wrap what item or mode returns. Every
// parent is pushed before its children, and entries keep their order within each menu.
std::vector<MenuSpec> BuildMenus() {
    auto item = [](const char* name, const char* parent, const char* caption) {
        return MenuSpec{.name = QString::fromLatin1(name),
                        .parent = QString::fromLatin1(parent),
                        .caption = QString::fromLatin1(caption)};
    };
    // mode always places the entry under mnuFile and makes it checkable. choice does the same
    // under any parent.
    auto mode = [&](const char* name, const char* caption, bool checked = false) {
        MenuSpec m = item(name, "mnuFile", caption);
        m.checkable = true;
        m.checked = checked;
        return m;
    };
    // Takes its argument by value and clears both visible and enabled, so the entry is disabled as
    // well as hidden.
    auto hidden = [](MenuSpec m) {
        m.visible = false;
        m.enabled = false;
        return m;
    };
    // A separator is an item whose caption is - and whose separator flag is set.
    auto separator = [&](const char* name, const char* parent) {
        MenuSpec m = item(name, parent, "-");
        m.separator = true;
        return m;
    };
    auto submenu = [&](const char* name, const char* parent, const char* caption) {
        MenuSpec m = item(name, parent, caption);
        m.submenu = true;
        return m;
    };
    auto choice = [&](const char* name, const char* parent, const char* caption,
                      bool checked = false) {
        MenuSpec m = item(name, parent, caption);
        m.checkable = true;
        m.checked = checked;
        return m;
    };

    std::vector<MenuSpec> m;
    // An empty parent places a submenu on the menu bar.
    m.push_back(submenu("mnuFile", "", "File"));
    m.push_back(mode("MenuCalendar", "Calendar"));
    m.push_back(mode("MenuHomework", "Homework", true));  // the mode at the window's creation
    m.push_back(mode("MenuEvents", "Events"));
    m.push_back(mode("MenuTasks", "Tasks"));
    m.push_back(item("MenuPopupReminders", "mnuFile", "Reminders"));
    m.push_back(item("MenuGPA", "mnuFile", "GPA"));
    // Both of these mode entries are hidden and disabled from creation, yet they are still
    // checkable.
    m.push_back(hidden(mode("MenuReminders", "Today's Reminders")));
    m.push_back(hidden(mode("MenuStudySessions", "Study Sessions")));
    // Separator names need not follow their order: mnuFileBar1 comes before mnuFileBar0.
    m.push_back(separator("mnuFileBar1", "mnuFile"));
    m.push_back(hidden(item("MenuPrintScreen", "mnuFile", "Print Screen...")));
    m.push_back(submenu("MenuExport", "mnuFile", "Export for Printing"));
    m.push_back(item("MenuExportCalendarAS", "MenuExport", "Homework Calendar..."));
    m.push_back(item("MenuExportCalendarEV", "MenuExport", "Event Calendar..."));
    m.push_back(item("MenuExportCalendarTA", "MenuExport", "Task Calendar..."));
    m.push_back(item("MenuExportListAS", "MenuExport", "This Homework List..."));
    m.push_back(item("MenuExportListTA", "MenuExport", "This Task List..."));
    m.push_back(hidden(item("MenuExportCalendar", "MenuExport", "Calendar...")));
    m.push_back(hidden(item("MenuExportList", "MenuExport", "Current List...")));
    m.push_back(separator("mnuFileBar0", "mnuFile"));
    m.push_back(item("MenuExit", "mnuFile", "Exit"));

    m.push_back(submenu("MenuEdit", "", "Edit"));
    m.push_back(item("MenuNewAssignment", "MenuEdit", "New Assignment..."));
    m.push_back(item("MenuNewEvent", "MenuEdit", "New Event..."));
    m.push_back(item("MenuNewTask", "MenuEdit", "New Task..."));
    m.push_back(separator("mnuEditBar0", "MenuEdit"));
    m.push_back(item("MenuClassSchedule", "MenuEdit", "Class Schedule..."));

    m.push_back(submenu("MenuOptions", "", "Options"));
    m.push_back(item("MenuColors", "MenuOptions", "Colors and Names..."));
    m.push_back(submenu("MenuStartDay", "MenuOptions", "Start Day of Week"));
    // Of the start-day choices only Saturday starts checked. None of the startup choices starts
    // checked.
    m.push_back(choice("MenuStartSat", "MenuStartDay", "Saturday", true));
    m.push_back(choice("MenuStartSun", "MenuStartDay", "Sunday"));
    m.push_back(choice("MenuStartMon", "MenuStartDay", "Monday"));
    m.push_back(submenu("MenuStartup", "MenuOptions", "Launch on System Startup"));
    m.push_back(choice("MenuStartFull", "MenuStartup", "Yes - Open Full"));
    m.push_back(choice("MenuStartMin", "MenuStartup", "Yes - Open Minimized"));
    m.push_back(choice("MenuStartTray", "MenuStartup", "Yes - Stay in System Tray"));
    m.push_back(choice("MenuStartNo", "MenuStartup", "No"));

    m.push_back(submenu("MenuHelp", "", "Help"));
    m.push_back(item("MenuHelpDB", "MenuHelp", "Help"));
    m.push_back(item("MenuHomeworkHelp", "MenuHelp", "Online Homework Help"));
    m.push_back(separator("mnuHelpBar0", "MenuHelp"));
    m.push_back(item("MenuShowTips", "MenuHelp", "Show Tips at Startup..."));
    m.push_back(item("MenuAbout", "MenuHelp", "About Tarrowquill..."));
    m.push_back(separator("mnuHelpBar1", "MenuHelp"));
    m.push_back(item("MenuData", "MenuHelp", "Open Tarrowquill Data Folder"));

    // The shared popup menu of the context menus and the notification-area icon.
    m.push_back(submenu("mnuPopup", "", "Popup Menu"));
    // The popup's single entry has index 0, which marks it as element 0 of a menu array rather
    // than a single entry.
    MenuSpec first = item("mnuPopupItems", "mnuPopup", "Popup");
    first.index = 0;
    m.push_back(first);
    return m;
}

}  // namespace

// A negative index returns the name unchanged. Otherwise the index is appended in parentheses, so
// ButtonAlert with 2 gives ButtonAlert(2).
QString ControlKey(const QString& name, int index) {
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

const std::vector<ControlSpec>& MainWindowControls() {
    // Initialised on the first call only. The language makes concurrent first calls wait for that
    // single initialisation, and the reference stays valid until the program ends.
    static const std::vector<ControlSpec> table = Build();
    return table;
}

const std::vector<MenuSpec>& MainWindowMenus() {
    static const std::vector<MenuSpec> table = BuildMenus();
    return table;
}

const std::vector<TimerSpec>& MainWindowTimers() {
    // Only TimerStatusBar runs from creation, at 10000 ms. The other three start stopped, with
    // intervals of 500, 1000 and 150 ms.
    static const std::vector<TimerSpec> table = {
        {QStringLiteral("TimerStatusBar"), 10000, true},
        {QStringLiteral("TimerTip"), 500, false},
        {QStringLiteral("Timer1"), 1000, false},
        {QStringLiteral("TimerButton"), 150, false},
    };
    return table;
}
