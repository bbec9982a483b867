/*
 * Builds the caption and the message of each of the four alert buttons from fixed text pieces,
 * chosen by the same index in AlertCaption and AlertMessage. Only message 0 splices in
 * caller-given texts; messages 1 to 3 end with the shared mark-as-done steps of DoneSteps.
 * Paragraphs are joined by a doubled break and list items by a single one.
 */
#include "reminders/AlertTexts.h"

namespace reminders {

namespace {

// The alert window swaps each of these pairs for one newline before showing the text.
const QString kBreak = QStringLiteral("\r\n");
const QString kTwoBreaks = kBreak + kBreak;

// How to mark an assignment done; every homework message ends with it.
QString DoneSteps() {
    // No break follows the last step, so every message built on it ends with "- Click OK".
    return QStringLiteral("- Open the assignment") + kBreak +
           QStringLiteral("- Click the 'Done' checkbox at the bottom") + kBreak +
           QStringLiteral("- Click OK");
}

}  // namespace

// Any index outside 0 to 3, such as -1 or 4, falls to the empty caption.
QString AlertCaption(int index) {
    switch (index) {
        case 0:
            return QStringLiteral("Tarrowquill - Study Time Alert");
        case 1:
            return QStringLiteral("Tarrowquill - Homework Due Tomorrow");
        case 2:
            return QStringLiteral("Tarrowquill - Homework Due Today");
        case 3:
            return QStringLiteral("Tarrowquill - Late Homework");
        default:
            return QString();
    }
}

// The three texts are inserted as given, with no checks: with due "tomorrow", amount "1 hour and
// 30 minutes" and when "before then", message 0 reads "...homework due tomorrow. You need to
// schedule at least 1 hour and 30 minutes more Study Time before then."
QString AlertMessage(int index, const StudyAlertTexts& t) {
    switch (index) {
        case 0:
            return QStringLiteral(
                       "You have not scheduled enough Study Time to finish homework due ") +
                   t.due + QStringLiteral(". You need to schedule at least ") + t.amount +
                   QStringLiteral(" more Study Time ") + t.when + QStringLiteral(".") + kTwoBreaks +
                   QStringLiteral(
                       "Study Time can be scheduled in Calendar Mode or Event Mode. "
                       "To schedule Study Time:") +
                   kTwoBreaks + QStringLiteral("- Create a new event") + kBreak +
                   QStringLiteral("- In the 'Type' Menu select 'Study Time'") + kBreak +
                   QStringLiteral(
                       "- Select the 'Date', 'Time' and 'Length' of time you will study") +
                   kBreak + QStringLiteral("- Click OK") + kTwoBreaks +
                   QStringLiteral(
                       "When you have scheduled enough Study Time to finish all of your "
                       "assignments, the Study Time Alert button will disappear. For details on "
                       "how Study Time is calculated, select the 'Help' option from the 'Help "
                       "Menu'.");
        case 1:
            return QStringLiteral("You have homework due tomorrow.") + kTwoBreaks +
                   QStringLiteral(
                       "The reminder button will disappear when you have finished "
                       "your assignments and marked them as 'Done'. To do this:") +
                   kTwoBreaks + DoneSteps();
        case 2:
            return QStringLiteral("You have homework due today.") + kTwoBreaks +
                   QStringLiteral(
                       "Remember to mark your assignments as 'Done' when you have "
                       "finished them. To do this:") +
                   kTwoBreaks + DoneSteps();
        // Unlike messages 1 and 2, the late message puts a paragraph on finding unfinished work
        // between its reminder and the done steps.
        case 3:
            return QStringLiteral("You have one or more late assignments.") + kTwoBreaks +
                   QStringLiteral(
                       "Remember to mark your assignments as 'Done' when you have "
                       "finished them.") +
                   kTwoBreaks +
                   QStringLiteral(
                       "Unfinished assignments appear in red in Calendar mode. You can also find "
                       "unfinished assignments in Homework mode. Click on the 'Due' column in the "
                       "Homework List to sort assignments by Due date. When you have finished an "
                       "assignment:") +
                   kTwoBreaks + DoneSteps();
        default:
            return QString();
    }
}

}  // namespace reminders
