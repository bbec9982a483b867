#pragma once
// The captions and messages of the four alert buttons of the main window: 0 the study-time
// alert, 1 homework due tomorrow, 2 homework due today, 3 late homework. Line breaks are
// CR LF.
#include <QString>

namespace reminders {

// The study-time alert's texts as the last refresh of the alert buttons left them.
struct StudyAlertTexts {
    QString due;     // "today", "tomorrow" or a weekday and date
    QString amount;  // the study time missing, such as "1 hour and 30 minutes"
    QString when;    // "today" or "before then"
};

// The caption of alert button `index` (0 to 3); empty for any other index.
QString AlertCaption(int index);
// The message of alert button `index` (0 to 3); empty for any other index.
QString AlertMessage(int index, const StudyAlertTexts& texts);

}  // namespace reminders
