#pragma once
// The list and range choosers (ComboList, ComboDateRange) over the grid: each mode's
// vocabulary of lists and ranges, each mode's pair of picks kept for the run, the panel's
// tint by the list picked, and the user's picks, which redraw the view with the reason
// "ViewChange". Calendar mode has no choosers.
#include <QObject>
#include <QString>
#include <array>

#include "mainwindow/MainWindowUi.h"
#include "schedule/MainViewPort.h"

struct MonthModel;
class WindowGlue;

class ListFilterBar : public QObject {
public:
    ListFilterBar(const FilterUi& ui, WindowGlue& glue, const MonthModel& month);

    // Connects the user's picks in the two choosers to their handlers.
    void Connect();

    // The load: every mode's picks at their defaults.
    void InitListSelections();
    // Keeps the current mode's picks (the first save after the load keeps nothing: the
    // choosers are still empty then).
    void SaveListSelections();
    // Selects the current mode's picks and tints the panel.
    void RestoreListSelections();
    // Fills the choosers with the mode's vocabulary, then restores the current mode's picks.
    void Fill(Mode mode);
    // The panel's back colour by the list picked.
    void PaintViewMenusBackColor();

    // The handlers of the user's picks.
    void ComboList_Click();
    void ComboDateRange_Click();

    // The texts the choosers show.
    QString ListText() const;
    QString RangeText() const;

    // Each mode's picks, kept for the run.
    QString HomeworkListSelection;
    QString HomeworkRangeSelection;
    QString StudyListSelection;
    QString StudyRangeSelection;
    QString TaskListSelection;
    QString TaskRangeSelection;
    QString EventListSelection;
    QString EventRangeSelection;
    QString ReminderListSelection;
    QString ReminderRangeSelection;
    // Set by the load: the first mode switch saves no picks.
    bool SkipSelectionSave = false;

private:
    struct Vocabulary;
    static const std::array<Vocabulary, 5>& Vocabularies();
    static const Vocabulary* VocabularyOf(Mode mode);
    // The vocabulary of the current mode; null in Calendar mode.
    const Vocabulary* Current() const;
    // Picks are ignored in Calendar and Events mode and while a mode switch fills the
    // choosers.
    bool PicksIgnored() const;

    const FilterUi& ui_;
    WindowGlue& glue_;
    const MonthModel& month_;
};
