/*
 * Builds the grade point average table from the classes and assignments held in Store and turns
 * its rows into the window's text. BuildGPATable collects the current term's live classes after a
 * Total row. ComputeGPA then scans the assignments once per class to fill counts, study minutes
 * and score sums. It grades each class with ClassLetter and weights the grade points by credits to
 * get the GPA. DisplayOf, StudyTimeText and CreditsText format a finished row; nothing here writes
 * to the store.
 */
#include "school/Gpa.h"

#include <algorithm>
#include <cmath>

#include "schedule/StoredAmounts.h"
#include "school/AssignmentRules.h"
#include "store/Store.h"
#include "store/StoredText.h"

namespace {

// Class names equal to this text mark removed classes, which the table leaves out.
const QString kDeletedRecord = QStringLiteral("DELETED RECORD");

// Rounds half away from zero at the given number of decimals, as the "#0" and "#0.00"
// formats do; a hair of tolerance, in proportion to the value, keeps a half that the
// division of sums of decimal texts could not represent exactly (89.4999...) a half.
double RoundAway(double v, int decimals) {
    // Example: RoundAway(89.5, 0) scales to 89.5, adds 0.5 plus a tolerance of about 9e-9, and
    // floors to 90. RoundAway(-2.345, 2) rounds 234.5 up to 235 and returns -2.35.
    const double scaled = std::abs(v) * std::pow(10.0, decimals);
    const double r =
        std::floor(scaled + 0.5 + 1e-10 * std::max(1.0, scaled)) / std::pow(10.0, decimals);
    return v < 0 ? -r : r;
}

int WholeOr0(const QString& text) {
    int v = 0;
    // Falls back to 0 when the text does not read.
    return ReadInt16(text, v) ? v : 0;
}

// A credits text: empty, unreadable or negative (none, as the class editor leaves it)
// counts as 1.
double CreditsOf(const QString& text) {
    return ReadNumberAmount(text).value_or(1);
}

// A score or a total that is none (empty, unreadable, negative) adds nothing.
void AddPoints(const QString& text, double& sum) {
    sum += ReadNumberAmount(text).value_or(0);
}

void ComputeGPA(const Store& store, std::vector<GpaRow>& table, bool chroma) {
    // front() always exists because BuildGPATable creates the Total row before calling this.
    GpaRow& total = table.front();
    for (std::size_t r = 1; r < table.size(); ++r) {
        GpaRow& row = table[r];
        // Assignment records are numbered from 1 and each class row scans them all. Assignments
        // whose class does not read or is outside the term are skipped, and the Total row's count
        // and minutes grow only through class rows.
        for (int a = 1; a <= store.AssignmentClass.count(); ++a) {
            int cls = 0;
            if (!ReadInt16(store.AssignmentClass.value(a), cls) || cls != row.ClassID) continue;
            ++row.AssignmentCount;
            ++total.AssignmentCount;
            // An estimate that does not read (a negative one too) adds nothing.
            const long long minutes = ClockAmountMinutes(store.AssignmentEstTime.value(a));
            row.StudyMinutes += minutes;
            total.StudyMinutes += minutes;
            AddPoints(store.AssignmentScore.value(a), row.ScoreSum);
            AddPoints(store.AssignmentTotal.value(a), row.TotalSum);
        }
    }
    double gradedCredits = 0, pointsSum = 0;
    int graded = 0;
    for (std::size_t r = 1; r < table.size(); ++r) {
        GpaRow& row = table[r];
        // Every class adds its credits to the total, graded or not, so Total Credits includes
        // ungraded classes.
        total.Credits += row.Credits;
        // The negated test also skips a NaN sum. A class with no possible points keeps "0" and
        // counts in no GPA.
        if (!(row.TotalSum > 0)) continue;
        // Example: scores 45 and 43 out of 50 and 50 give 88 * 100 / 100 = 88, a B, or a B+ with
        // chroma.
        const double average = RoundAway(row.ScoreSum * 100.0 / row.TotalSum, 0);
        // Sums too large for any grade (a damaged file's) leave the class ungraded.
        if (!(std::abs(average) < kLargestPercent)) continue;
        const int percent = int(average);
        row.Percent = QString::number(percent);
        const ClassGrade grade = ClassLetter(percent, chroma);
        row.Letter = grade.letter;
        ++graded;
        gradedCredits += row.Credits;
        // Example: a 3-credit A (4.0) and a 4-credit C (2.0) give (12 + 8) / 7 = 2.857, shown as
        // 2.86, a C, or a B- with chroma.
        pointsSum += grade.points * row.Credits;
    }
    // Graded classes whose credits add up to 0 give no divisor: no GPA, as with none graded.
    if (graded == 0 || gradedCredits == 0) return;
    const double gpa = RoundAway(pointsSum / gradedCredits, 2);
    total.Percent = QString::number(gpa, 'f', 2);
    // The letter comes from the two-decimal text read back, so it matches the GPA shown: 3.695
    // becomes "3.70" and gets an A- with chroma.
    total.Letter = GpaLetter(total.Percent.toDouble(), chroma);
}

}  // namespace

std::vector<GpaRow> BuildGPATable(const Store& store, bool chroma) {
    // Created with one element so the Total row sits at index 0 with ClassID 0.
    std::vector<GpaRow> table(1);
    table.front().ClassName = QStringLiteral("Total");
    for (int c = 1; c <= store.ClassID.count(); ++c) {
        int term = 0;
        // Classes whose term does not read or is another term are left out.
        if (!ReadInt16(store.ClassTerm.value(c), term) || term != store.CurrentTermID) continue;
        if (store.ClassName.value(c) == kDeletedRecord) continue;
        GpaRow row;
        row.ClassName = store.ClassName.value(c);
        row.ClassID = WholeOr0(store.ClassID.value(c));
        row.Credits = CreditsOf(store.ClassCredits.value(c));
        table.push_back(row);
    }
    ComputeGPA(store, table, chroma);
    return table;
}

// Some boundaries use > rather than >=. Without chroma, 60 is an E and 61 a D. With chroma, 84 is
// a B but 83 a B-, 74 a C but 73 a C-, and 64 a D but 63 a D-.
ClassGrade ClassLetter(int p, bool chroma) {
    if (!chroma) {
        if (p >= 90) return {"A", 4.0};
        if (p >= 80) return {"B", 3.0};
        if (p >= 70) return {"C", 2.0};
        if (p > 60) return {"D", 1.0};
        return {"E", 0};
    }
    if (p >= 93) return {"A", 4.0};
    if (p >= 90) return {"A-", 3.7};
    if (p >= 87) return {"B+", 3.3};
    if (p > 83) return {"B", 3.0};
    if (p >= 80) return {"B-", 2.7};
    if (p >= 77) return {"C+", 2.3};
    if (p > 73) return {"C", 2.0};
    if (p >= 70) return {"C-", 1.7};
    if (p >= 67) return {"D+", 1.3};
    if (p > 63) return {"D", 1.0};
    if (p >= 60) return {"D-", 0.7};
    return {"E", 0};
}

QString GpaLetter(double g, bool chroma) {
    // A GPA of 0 gives "0", the same text an ungraded row shows, rather than E. Only exactly 4.0
    // is an A, since no class earns more than 4.0 points.
    if (g == 0) return QStringLiteral("0");
    if (g == 4.0) return QStringLiteral("A");
    if (!chroma) {
        if (g >= 3.0) return QStringLiteral("B");
        if (g >= 2.0) return QStringLiteral("C");
        if (g >= 1.0) return QStringLiteral("D");
        return QStringLiteral("E");
    }
    const struct {
        double from;
        const char* letter;
    } ladder[] = {{3.7, "A-"}, {3.3, "B+"}, {3.0, "B"},  {2.7, "B-"}, {2.3, "C+"},
                  {2.0, "C"},  {1.7, "C-"}, {1.3, "D+"}, {1.0, "D"},  {0.7, "D-"}};
    // The ladder runs from the top down, so the first step at or below g wins: 3.5 gives B+.
    for (const auto& step : ladder)
        if (g >= step.from) return QString::fromLatin1(step.letter);
    return QStringLiteral("E");
}

GpaDisplay DisplayOf(const GpaRow& row, bool totalRow) {
    GpaDisplay d;
    if (totalRow) {
        d.creditsCaption = QStringLiteral("Total Credits:");
        d.scoreCaption = QStringLiteral("GPA:");
        d.assignmentsCaption = QStringLiteral("Total Assignments:");
        d.studyTimeCaption = QStringLiteral("Total Study Time:");
        // The Total row's Percent holds the GPA, or "0", which shows as "0.00".
        d.percent = QString::number(row.Percent.toDouble(), 'f', 2);
    } else {
        d.creditsCaption = QStringLiteral("Credits:");
        d.scoreCaption = QStringLiteral("Average Score:");
        d.assignmentsCaption = QStringLiteral("Assignments:");
        d.studyTimeCaption = QStringLiteral("Study Time:");
        // A class row shows, for example, "88%", or "0%" when ungraded.
        d.percent = row.Percent + QLatin1Char('%');
    }
    d.letterCaption = QStringLiteral("Letter Grade:");
    d.credits = CreditsText(row.Credits);
    d.letter = row.Letter;
    d.assignments = QString::number(row.AssignmentCount);
    d.studyTime = StudyTimeText(row.StudyMinutes);
    return d;
}

QString StudyTimeText(long long minutes) {
    // Example: 90 minutes give "01" and "30", so "01:30"; 6000 minutes give "100:00". The minutes
    // get a leading "0" and keep their last two digits.
    const QString hours = QString::number(minutes / 60);
    return (hours.size() < 2 ? QStringLiteral("0") + hours : hours) + QLatin1Char(':') +
           (QStringLiteral("0") + QString::number(minutes % 60)).right(2);
}

QString CreditsText(double credits) {
    // Uses up to 15 significant digits with trailing zeros dropped, so 3.0 shows as "3" and 7.5 as
    // "7.5".
    return QString::number(credits, 'g', 15);
}
