#pragma once
// The grade point average of the current term: one row per class of the term with its
// assignment count, study time, score and possible points, average score, letter and
// grade points, and a Total row with the credits, counts, study time and the GPA. Built
// from the classes and assignments in memory; nothing is written.
#include <QString>
#include <vector>

struct Store;

struct GpaRow {
    QString ClassName;   // "Total" for the Total row
    int ClassID = 0;     // 0 for the Total row
    double Credits = 0;  // an empty credits text counts as 1
    double ScoreSum = 0;
    double TotalSum = 0;
    // Class row: the average score as a whole number, "0" when not graded. Total row: the
    // GPA with two decimals, "0" when no class is graded.
    QString Percent = QStringLiteral("0");
    // The letter grade, "0" when not graded (and for a GPA of 0).
    QString Letter = QStringLiteral("0");
    int AssignmentCount = 0;
    long long StudyMinutes = 0;
};

// Row 0 is the Total row, then the classes of the current term in store order (not those
// named "DELETED RECORD"). `chroma`: letters with "+" and "-" steps.
std::vector<GpaRow> BuildGPATable(const Store& store, bool chroma);

// The letter and grade points of a whole-number average score.
struct ClassGrade {
    QString letter;
    double points = 0;
};
ClassGrade ClassLetter(int percent, bool chroma);
// The letter of a GPA as written with two decimals ("0" for 0).
QString GpaLetter(double gpa, bool chroma);

// What the window shows for a row: the five captions and the five values.
struct GpaDisplay {
    QString creditsCaption, scoreCaption, letterCaption, assignmentsCaption, studyTimeCaption;
    QString credits, percent, letter, assignments, studyTime;
};
GpaDisplay DisplayOf(const GpaRow& row, bool totalRow);

// Minutes as hours (at least two digits) and minutes: "01:30", "100:00".
QString StudyTimeText(long long minutes);
// A number as the window shows credits: "3", "7.5".
QString CreditsText(double credits);
