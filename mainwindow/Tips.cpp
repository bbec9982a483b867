/*
 * Keeps the tip texts in a constant table indexed from 0 to kLastTip, maps an index to its text
 * with a contact sentence as the fallback, and steps an index round the cycle. The tip window
 * calls TipText to show a tip and NextTipIndex to advance, and it keeps the index between the two
 * calls.
 */
#include "mainwindow/Tips.h"

#include <array>

namespace {

// The size is tied to kLastTip + 1, and the table lists 31 entries, one for each index from 0 to
// 30. More entries would not compile, and fewer would leave null pointers at the end of the table.
constexpr std::array<const char*, kLastTip + 1> kTips = {
    "Create a new Term and Class Schedule before adding assignments.",
    "Can't find the answer? Visit the Tarrowquill website for support.",
    "Have a question? Click the blue question mark button at the top right of each window. "
    "Try it right now!",
    "Click on a day in the Calendar to change the current day.",
    "To edit an assignment, just click on the assignment in the List View.",
    "Get immediate answers to questions by selecting 'Help' from the 'Help' menu.",
    "Click the Calendar, Homework, Tasks and Events buttons to switch between modes. The "
    "current mode is shown in the Status Bar.",
    "Click on the column names in the List View to sort by that column. Click again to "
    "reverse the sort order.",
    "Use the List Menu and Range Menu to control what appears in the List View.",
    "Visit the Tarrowquill website to check for updates to the program.",
    "Choose 'Term' in the Range Menu to see all assignments for the current Term.",
    "The days remaining in the current term are shown in Calendar Mode.",
    "You can advance the calendar one day at a time by holding down the buttons on either "
    "side of the Title Bar.",
    "Today's date has a black box around it in the Calendar.",
    "Drag the handle at the bottom right corner of the screen to change the size.",
    "In Homework Mode, you can see the number of assignments and total study time required "
    "for the selected day.",
    "Print out a calendar with the 'Export for Printing' command in the File Menu.",
    "Add your score for completed assignments in the Edit Assignment window.",
    "The GPA window shows your current GPA and your grade for each class.",
    "A collection of Study Tips is available in the Help.",
    "See the Help Menu for details on how to calculate your grade point average with "
    "Tarrowquill.",
    "You can export your Tarrowquill assignments to another program for printing.",
    "Tarrowquill has an online homework help feature. Click the 'Online Homework Help' button "
    "to see it.",
    "You can change the Start Day of the Week in the Calendar. Click on the Options Menu and "
    "try it.",
    "You can have more than one Tarrowquill user on the same computer.",
    "Check the Reminder box in the Edit Assignment window to create a popup reminder.",
    "Use the Events feature to add your classes to your daily schedule.",
    "Make sure to schedule Study Time to complete your homework.",
    "Right-click on the Calendar View and List View to access the context menus.",
    "Customize the colors of your assignments. Select 'Colors and Names...' from the Options "
    "Menu.",
    "Do you know all the features now? Uncheck the box below to turn off the Tip of the Day "
    "feature.",
};

}  // namespace

QString TipText(int index) {
    // The bounds check comes before the indexing, so a negative index or an index past kLastTip
    // never reads the array. The strings are taken as Latin-1.
    if (index >= 0 && index <= kLastTip) return QString::fromLatin1(kTips[std::size_t(index)]);
    // Any index outside the range, such as -1 or 31, ends up here: the contact sentence with
    // kContactAddress added at its end.
    return QStringLiteral("Have any questions? Please ask! Just go to ") + kContactAddress;
}

int NextTipIndex(int index, int lastTip) {
    // Worked out in a wider type: the highest 16-bit index wraps to 0 like any index past
    // the last tip.
    const qint64 next = qint64(index) + 1;
    // With lastTip 30, index 29 gives 30 and index 30 gives 0. lastTip is compared exactly as
    // given, so a smaller value shortens the cycle, and a larger one yields indices for which
    // TipText returns the contact text.
    return next > lastTip ? 0 : int(next);
}
