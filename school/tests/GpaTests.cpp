// The grade point average: the table built from the current term's classes and
// assignments, the letter ladders, the display of a row, and the window over it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "schedule/tests/QtTestHelpers.h"
#include "schedule/tests/StoreFixtures.h"
#include "school/FrmGPA.h"
#include "school/Gpa.h"
#include "school/tests/EditorTestHelpers.h"
#include "store/Store.h"

using namespace editortest;

namespace {

// A class of term 1 with its credits.
void Class(Store& s, const char* id, const char* name, const char* credits,
           const char* term = "1") {
    fixtures::ClassSpec c;
    c.id = id;
    c.name = name;
    c.term = term;
    const int p = fixtures::AddClass(s, c);
    s.ClassCredits.replace(p, credits);
}

// An assignment of a class with its estimate, score and total.
void Work(Store& s, const char* cls, const char* est, const char* score, const char* total) {
    fixtures::AssignmentSpec a;
    a.classId = cls;
    a.estimate = est;
    const int p = fixtures::AddAssignment(s, a);
    s.AssignmentScore.replace(p, score);
    s.AssignmentTotal.replace(p, total);
}

struct Expect {
    const char* name;
    const char* percent;
    const char* letter;
};

void ExpectRows(const std::vector<GpaRow>& table, std::initializer_list<Expect> rows) {
    ASSERT_EQ(table.size(), rows.size());
    std::size_t r = 0;
    for (const Expect& e : rows) {
        EXPECT_EQ(table[r].ClassName, e.name) << r;
        EXPECT_EQ(table[r].Percent, e.percent) << e.name;
        EXPECT_EQ(table[r].Letter, e.letter) << e.name;
        ++r;
    }
}

class Gpa : public ::testing::Test {
protected:
    Gpa() { s.CurrentTermID = 1; }
    Store s;
};

}  // namespace

TEST(GpaLadders, ClassLettersWithAndWithoutSteps) {
    const struct {
        int p;
        const char* chroma;
        double points;
        const char* plain;
        double plainPoints;
    } cases[] = {{100, "A", 4.0, "A", 4.0}, {93, "A", 4.0, "A", 4.0},  {92, "A-", 3.7, "A", 4.0},
                 {90, "A-", 3.7, "A", 4.0}, {89, "B+", 3.3, "B", 3.0}, {87, "B+", 3.3, "B", 3.0},
                 {84, "B", 3.0, "B", 3.0},  {83, "B-", 2.7, "B", 3.0}, {80, "B-", 2.7, "B", 3.0},
                 {79, "C+", 2.3, "C", 2.0}, {77, "C+", 2.3, "C", 2.0}, {74, "C", 2.0, "C", 2.0},
                 {73, "C-", 1.7, "C", 2.0}, {70, "C-", 1.7, "C", 2.0}, {69, "D+", 1.3, "D", 1.0},
                 {67, "D+", 1.3, "D", 1.0}, {64, "D", 1.0, "D", 1.0},  {63, "D-", 0.7, "D", 1.0},
                 {61, "D-", 0.7, "D", 1.0}, {60, "D-", 0.7, "E", 0},   {59, "E", 0, "E", 0},
                 {0, "E", 0, "E", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ClassLetter(c.p, true).letter, c.chroma) << c.p;
        EXPECT_DOUBLE_EQ(ClassLetter(c.p, true).points, c.points) << c.p;
        EXPECT_EQ(ClassLetter(c.p, false).letter, c.plain) << c.p;
        EXPECT_DOUBLE_EQ(ClassLetter(c.p, false).points, c.plainPoints) << c.p;
    }
}

TEST(GpaLadders, GpaLetters) {
    const struct {
        double g;
        const char* chroma;
        const char* plain;
    } cases[] = {{0, "0", "0"},     {4.0, "A", "A"},  {3.99, "A-", "B"}, {3.7, "A-", "B"},
                 {3.33, "B+", "B"}, {3.0, "B", "B"},  {2.7, "B-", "C"},  {2.3, "C+", "C"},
                 {2.0, "C", "C"},   {1.7, "C-", "D"}, {1.3, "D+", "D"},  {1.0, "D", "D"},
                 {0.7, "D-", "E"},  {0.35, "E", "E"}};
    for (const auto& c : cases) {
        EXPECT_EQ(GpaLetter(c.g, true), c.chroma) << c.g;
        EXPECT_EQ(GpaLetter(c.g, false), c.plain) << c.g;
    }
}

TEST(GpaDisplayText, StudyTimeAndCredits) {
    const std::pair<long long, const char*> times[] = {
        {0, "00:00"}, {90, "01:30"}, {605, "10:05"}, {6000, "100:00"}, {60000, "1000:00"}};
    for (const auto& [m, text] : times)
        EXPECT_EQ(StudyTimeText(m), text) << m;
    EXPECT_EQ(CreditsText(3), "3");
    EXPECT_EQ(CreditsText(7.5), "7.5");
}

TEST_F(Gpa, ClassAveragesLettersAndTheWeightedGpa) {
    Class(s, "1", "Biology", "4");
    Class(s, "2", "History", "2");
    Class(s, "3", "Art", "");              // ungraded, one credit
    Class(s, "4", "Gym", "");              // graded, one credit
    Class(s, "5", "Old class", "3", "2");  // another term
    Class(s, "6", "DELETED RECORD", "3");
    Work(s, "1", "01 : 30", "45", "50");
    Work(s, "1", "00 : 30", "47", "50");  // 92 of 100: A- / A
    Work(s, "2", "02 : 00", "37", "50");
    Work(s, "2", "00 : 15", "", " ");  // counts and adds time, no points
    Work(s, "2", "00 : 15", "", "");
    Work(s, "3", "00 : 45", "10", "");       // a score without a total: stays ungraded
    Work(s, "4", "00 : 00", "89.5", "100");  // 89.5 is written 90
    Work(s, "5", "01 : 00", "1", "1");       // a class of no row

    const std::vector<GpaRow> chroma = BuildGPATable(s, true);
    // Points: Biology A- 3.7 x 4, History (74%) C 2.0 x 2, Gym A- 3.7 x 1 = 22.5 / 7.
    ExpectRows(chroma, {{"Total", "3.21", "B"},
                        {"Biology", "92", "A-"},
                        {"History", "74", "C"},
                        {"Art", "0", "0"},
                        {"Gym", "90", "A-"}});
    const GpaRow& total = chroma.front();
    EXPECT_DOUBLE_EQ(total.Credits, 8);  // the ungraded class counts here
    EXPECT_EQ(total.AssignmentCount, 7);
    EXPECT_EQ(total.StudyMinutes, 90 + 30 + 120 + 15 + 15 + 45);
    EXPECT_EQ(chroma[2].AssignmentCount, 3);
    EXPECT_DOUBLE_EQ(chroma[3].ScoreSum, 10);
    EXPECT_DOUBLE_EQ(chroma[3].TotalSum, 0);
    EXPECT_DOUBLE_EQ(chroma[3].Credits, 1);

    // Without steps: A 4 x 4 + C 2 x 2 + A 4 x 1 = 24 / 7 = 3.43, a "B".
    ExpectRows(BuildGPATable(s, false), {{"Total", "3.43", "B"},
                                         {"Biology", "92", "A"},
                                         {"History", "74", "C"},
                                         {"Art", "0", "0"},
                                         {"Gym", "90", "A"}});
}

// A score, a total or credits that is none (negative, as a hand-edited file may hold them,
// unreadable, empty, beyond any number) adds nothing, and credits that are none count as
// 1: no row shows a negative average, negative credits or a GPA above 4.
TEST_F(Gpa, OddScoresTotalsAndCreditsCountAsNone) {
    for (const char* odd : {"-45", "-0.5", "- 5", "abc", "", "  ", "1e999", "45 points"}) {
        SCOPED_TRACE(odd);
        Store t;
        t.CurrentTermID = 1;
        Class(t, "1", "Biology", odd);
        Class(t, "2", "History", "3");
        Work(t, "1", "00 : 30", "45", "50");
        Work(t, "1", "00 : 30", odd, "50");  // 45 of 100
        Work(t, "2", "00 : 30", "45", "50");
        Work(t, "2", "00 : 30", "45", odd);  // 90 of 50
        const std::vector<GpaRow> table = BuildGPATable(t, true);
        // Points: Biology E 0 x 1, History A 4.0 x 3 = 12 / 4.
        ExpectRows(table,
                   {{"Total", "3.00", "B"}, {"Biology", "45", "E"}, {"History", "180", "A"}});
        EXPECT_DOUBLE_EQ(table[1].Credits, 1);
        EXPECT_DOUBLE_EQ(table.front().Credits, 4);
        EXPECT_EQ(DisplayOf(table[1], false).credits, "1");
    }
}

// A class's percentage and letter over every score with one decimal and every total from
// 1 to 100 are those of the exact quotient, rounded half away from zero.
TEST_F(Gpa, ClassPercentagesAgreeWithTheExactQuotient) {
    Class(s, "1", "Math", "1");
    Work(s, "1", "00 : 30", "0", "1");
    int failures = 0;
    for (int total = 1; total <= 100; ++total) {
        for (int tenths = 0; tenths <= total * 11; ++tenths) {
            const QString score = QString::number(tenths / 10) + "." + QString::number(tenths % 10);
            s.AssignmentScore.replace(1, score);
            s.AssignmentTotal.replace(1, QString::number(total));
            const long long shown = (20LL * tenths + total) / (2LL * total);
            const std::vector<GpaRow> table = BuildGPATable(s, true);
            const QString letter = ClassLetter(int(shown), true).letter;
            if (table[1].Percent != QString::number(shown) || table[1].Letter != letter) {
                ADD_FAILURE() << score.toStdString() << "/" << total << ": "
                              << table[1].Percent.toStdString() << " "
                              << table[1].Letter.toStdString() << ", exactly " << shown;
                if (++failures > 20) return;
            }
        }
    }
    // Two scores that add up to an exact step: 9.45 + 9.45 of 21 is 90%.
    Work(s, "1", "00 : 30", "9.45", "10.5");
    s.AssignmentScore.replace(1, "9.45");
    s.AssignmentTotal.replace(1, "10.5");
    EXPECT_EQ(BuildGPATable(s, true)[1].Percent, "90");
    EXPECT_EQ(BuildGPATable(s, true)[1].Letter, "A-");
}

TEST_F(Gpa, TheTermsOfTheExamples) {
    // An "A" with 4 credits and a "C" with 2: 3.33, "B+" with steps.
    Class(s, "1", "Math", "4");
    Class(s, "2", "Latin", "2");
    Work(s, "1", "00 : 30", "95", "100");
    Work(s, "2", "00 : 30", "75", "100");
    ExpectRows(BuildGPATable(s, true),
               {{"Total", "3.33", "B+"}, {"Math", "95", "A"}, {"Latin", "75", "C"}});
    // Every graded class an "E": the GPA 0.00 and the letter "0".
    Store e;
    e.CurrentTermID = 1;
    Class(e, "1", "Math", "3");
    Work(e, "1", "00 : 30", "10", "100");
    const std::vector<GpaRow> allE = BuildGPATable(e, true);
    ExpectRows(allE, {{"Total", "0.00", "0"}, {"Math", "10", "E"}});
    EXPECT_EQ(DisplayOf(allE.front(), true).percent, "0.00");
    // Graded classes without credits give no divisor: no GPA.
    Store z;
    z.CurrentTermID = 1;
    Class(z, "1", "Seminar", "0");
    Work(z, "1", "00 : 30", "90", "100");
    ExpectRows(BuildGPATable(z, true), {{"Total", "0", "0"}, {"Seminar", "90", "A-"}});
    // Sums a damaged file makes too large for a grade leave the class ungraded.
    Store d;
    d.CurrentTermID = 1;
    Class(d, "1", "Math", "3");
    Work(d, "1", "00 : 30", "1e300", "1e-300");
    ExpectRows(BuildGPATable(d, true), {{"Total", "0", "0"}, {"Math", "0", "0"}});
}

TEST_F(Gpa, DisplayOfTheTotalAndOfAClassRow) {
    const std::vector<GpaRow> empty = BuildGPATable(s, true);
    ASSERT_EQ(empty.size(), 1u);
    const GpaDisplay t = DisplayOf(empty.front(), true);
    EXPECT_EQ(t.creditsCaption, "Total Credits:");
    EXPECT_EQ(t.scoreCaption, "GPA:");
    EXPECT_EQ(t.letterCaption, "Letter Grade:");
    EXPECT_EQ(t.assignmentsCaption, "Total Assignments:");
    EXPECT_EQ(t.studyTimeCaption, "Total Study Time:");
    EXPECT_EQ(t.credits, "0");
    EXPECT_EQ(t.percent, "0.00");
    EXPECT_EQ(t.letter, "0");
    EXPECT_EQ(t.assignments, "0");
    EXPECT_EQ(t.studyTime, "00:00");

    Class(s, "1", "Biology", "");
    const GpaDisplay c = DisplayOf(BuildGPATable(s, true).at(1), false);
    EXPECT_EQ(c.creditsCaption, "Credits:");
    EXPECT_EQ(c.scoreCaption, "Average Score:");
    EXPECT_EQ(c.assignmentsCaption, "Assignments:");
    EXPECT_EQ(c.studyTimeCaption, "Study Time:");
    EXPECT_EQ(c.credits, "1");
    EXPECT_EQ(c.percent, "0%");
    EXPECT_EQ(c.letter, "0");
}

TEST_F(Gpa, TheWindowShowsTotalFirstAndKeepsTheRowWhenTheLettersChange) {
    Class(s, "1", "Total", "3");  // a class named like the Total row is its own row
    Class(s, "2", "Biology", "3");
    Work(s, "2", "01 : 30", "83", "100");
    TestEditorOwner owner;
    frmGPA window(owner, s);
    window.Form_Load();
    bool firstShow = true;
    window.SetFirstShowPlace(&owner.window, 3750, 2250);
    testsupport::ModalScript modal;
    modal.Then(AsUser([&] {
        EXPECT_EQ(window.windowTitle(), "Grade Point Average");
        EXPECT_EQ(window.pos(), owner.window.pos() + QPoint(250, 150));
        EXPECT_EQ(window.ComboClassNameList->currentText(), "Total");
        EXPECT_EQ(window.TextboxPercent->text(), "3.00");  // a plain "B"
        EXPECT_EQ(window.TextboxGPA->text(), "B");
        EXPECT_EQ(window.LabelScore->text(), "GPA:");
        EXPECT_EQ(window.TextBoxCredits->text(), "6");
        window.ComboClassNameList->setCurrentIndex(2);
        emit window.ComboClassNameList->activated(2);
        EXPECT_EQ(window.LabelScore->text(), "Average Score:");
        EXPECT_EQ(window.TextboxPercent->text(), "83%");
        EXPECT_EQ(window.TextboxGPA->text(), "B");
        EXPECT_EQ(window.TextboxStudyTime->text(), "01:30");
        window.CheckBoxChroma->click();
        EXPECT_EQ(window.ComboClassNameList->currentIndex(), 2);
        EXPECT_EQ(window.TextboxGPA->text(), "B-");
        // The class named "Total" shows its own values, not the Total row's.
        window.ComboClassNameList->setCurrentIndex(1);
        emit window.ComboClassNameList->activated(1);
        EXPECT_EQ(window.LabelCredits->text(), "Credits:");
        EXPECT_EQ(window.TextboxPercent->text(), "0%");
        window.ButtonOK->click();
    }));
    window.ShowEditor(firstShow);
    EXPECT_FALSE(firstShow);
    // The close box hides it; the check box keeps its state for the next show.
    modal.Then(AsUser([&] {
        EXPECT_EQ(window.ComboClassNameList->currentIndex(), 0);
        EXPECT_EQ(window.TextboxGPA->text(), "B-");
        EXPECT_TRUE(window.Form_QueryUnload(kUnloadCloseBox));
    }));
    window.ShowEditor(firstShow);
    EXPECT_EQ(platform::HelpId(window.CheckBoxChroma), 902);
    EXPECT_EQ(platform::HelpId(window.picHelp), 909);
}
