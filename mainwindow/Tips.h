#pragma once
// The tips of the tip window and the maker's web addresses, free of widgets.
#include <QString>

// The highest tip index; tips run from 0 to it.
constexpr int kLastTip = 30;

// The maker's web pages. The sites are placeholders under example.com.
inline const QString kHomeworkHelpAddress = QStringLiteral("https://homeworkhelp.example.com/");
inline const QString kMakerHomeAddress = QStringLiteral("https://tarrowquill.example.com/");
inline const QString kContactAddress =
    QStringLiteral("https://tarrowquill.example.com/contactus.html");

// The text shown for a tip index: the tip for 0 to kLastTip, the contact text otherwise.
QString TipText(int index);

// The index after a tip was shown: one on, back to 0 past lastTip.
int NextTipIndex(int index, int lastTip = kLastTip);
