#pragma once
// A stand-in for the main window: mode checks, combo texts, the selected day, the type
// table, and the text boxes the builders write.
#include <QMap>
#include <QSet>
#include <array>

#include "schedule/MainViewPort.h"

struct TextBoxState {
    QString text;
    long long backColor = -1;
};

class FakeMainView : public MainViewPort {
public:
    QSet<Mode> checked{Mode::Homework};
    QString list = QStringLiteral("All");
    QString range = QStringLiteral("Day");
    QDate selected{2026, 3, 10};
    TypeTable types;
    QMap<QString, TextBoxState> boxes;

    void setMode(Mode m) { checked = {m}; }

    bool modeChecked(Mode m) const override { return checked.contains(m); }
    QString comboListText() const override { return list; }
    QString comboDateRangeText() const override { return range; }
    QDate selectedDate() const override { return selected; }
    const TypeTable& typeTable() const override { return types; }
    // The boxes by their names in the main window's design.
    void setTotalBox(TotalBox box, const QString& text, long long back) override {
        static const char* const names[] = {
            "TextBoxTotalAssignments", "TextBoxFinishedAssignments", "TextBoxTimeRemaining",
            "TextBoxTotalTasks",       "TextBoxFinishedTasks",       "TextBoxUndatedTasks",
            "TextBoxClasses",          "TextBoxOtherEvents",         "TextBoxSchedStudy",
            "TextboxAssignments",      "TextBoxTasks",               "TextBoxEvents",
            "TextBoxStudySessions",    "TextboxStudyTime",           "TextBoxMinimum",
            "TextBoxSuggested"};
        boxes[QString::fromLatin1(names[int(box)])] = {text, back};
    }

    // Day schedule layout: the grid's measures in twips.
    int gridWidth = 9000;
    int scrollBarWidth = 255;
    int timeColumn = 705;
    int gridScaleWidth() const override { return gridWidth; }
    int gridScrollBarWidth() const override { return scrollBarWidth; }
    int timeColumnWidth() const override { return timeColumn; }

    // Study-time alert: the buttons shown and the texts of the alert message.
    std::array<bool, 4> alertVisible{};
    QString alertDue, alertAmount, alertWhen;
    void setAlertButtonVisible(int index, bool visible) override {
        alertVisible.at(std::size_t(index)) = visible;
    }
    void setAlertTexts(const QString& due, const QString& amount, const QString& when) override {
        alertDue = due;
        alertAmount = amount;
        alertWhen = when;
    }
};
