#include "school/EditorDialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QWhatsThis>
#include <functional>

#include "calendar/StashPictures.h"
#include "platform/Activation.h"
#include "platform/Colors.h"
#include "platform/Gui.h"
#include "platform/Messages.h"
#include "platform/Units.h"

namespace {

const QString kTitle = QStringLiteral("Tarrowquill");

// A picture that reports a left click (a press and a release over it).
class ClickablePicture : public QLabel {
public:
    ClickablePicture(QWidget* parent, std::function<void()> onClick)
        : QLabel(parent), onClick_(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        pressed_ = e->button() == Qt::LeftButton;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const bool click =
            pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
        pressed_ = false;
        if (click && onClick_) onClick_();
    }

private:
    std::function<void()> onClick_;
    bool pressed_ = false;
};

}  // namespace

EditorQuestions AssignmentEditorQuestions() {
    return {QStringLiteral("Cancel this assignment?"),
            QStringLiteral("Cancel all changes to this assignment?"),
            QStringLiteral("Are you sure you want to Delete this assignment?")};
}

EditorQuestions SelectCourseScheduleQuestions() {
    return {};
}

EditorQuestions CourseScheduleQuestions() {
    const QString cancel = QStringLiteral("Cancel changes to this Term's Class Schedule?");
    return {cancel, cancel, QString()};
}

EditorQuestions TaskEditorQuestions() {
    return {QStringLiteral("Cancel this Task?"), QStringLiteral("Cancel all changes to this Task?"),
            QStringLiteral("Are you sure you want to Delete this Task?")};
}

EditorQuestions EventEditorQuestions() {
    return {QStringLiteral("Cancel this Event?"),
            QStringLiteral("Cancel all changes to this Event?"),
            QStringLiteral("Are you sure you want to Delete this Event?")};
}

EditorQuestions RecurrenceQuestions() {
    const QString cancel = QStringLiteral("Cancel all changes?");
    return {cancel, cancel, QString()};
}

bool AskEditorQuestion(const QString& text) {
    return platform::MsgBox(text, platform::Buttons::YesNo, platform::Icon::Information, kTitle) ==
           platform::Answer::Yes;
}

void ShowEditorNotice(const QString& text) {
    platform::MsgBox(text, platform::Buttons::OK, platform::Icon::Information, kTitle);
}

EditorOutcome OutcomeOf(const QString& mode, bool cancelled, bool deleted) {
    if (mode == QLatin1String("New"))
        return cancelled ? EditorOutcome::Nothing : EditorOutcome::Append;
    if (mode == QLatin1String("Edit")) {
        if (deleted) return EditorOutcome::Remove;
        return cancelled ? EditorOutcome::Nothing : EditorOutcome::Replace;
    }
    return EditorOutcome::Nothing;
}

void PlaceOnFirstShow(QWidget& window, bool& firstShow, const QWidget& reference, int leftTwips,
                      int topTwips) {
    if (!firstShow) return;
    window.move(reference.pos() +
                QPoint(platform::TwipsToPixels(leftTwips), platform::TwipsToPixels(topTwips)));
    firstShow = false;
}

EditorDialog::EditorDialog(EditorOwner& owner, EditorTexts texts, QWidget* parent)
    : QDialog(parent ? parent : owner.mainWindow()), owner_(owner), texts_(std::move(texts)) {
    // A fixed border with the close box and no other buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The dark slate background with white text of the program's windows.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::ColorFromText(QStringLiteral("&H8B6C5A")));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new QPushButton(QStringLiteral("Cancel"), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonDelete = new QPushButton(QStringLiteral("Delete"), this);
    ButtonDelete->setObjectName(QStringLiteral("ButtonDelete"));
    ButtonDelete->setVisible(!texts_.questions.deleteQuestion.isEmpty());
    // Enter belongs to the boxes that normalise what was typed, not to a default button.
    for (QPushButton* b : {ButtonOK, ButtonCancel, ButtonDelete})
        b->setAutoDefault(false);
    picHelp = new ClickablePicture(this, [this] { picHelp_Click(); });
    picHelp->setObjectName(QStringLiteral("picHelp"));
    picHelp->setPixmap(HelpQuestionDrawing().Draw());
    picHelp->resize(21, 16);
    connect(ButtonOK, &QPushButton::clicked, this, &EditorDialog::ButtonOK_Click);
    connect(ButtonCancel, &QPushButton::clicked, this, &EditorDialog::ButtonCancel_Click);
    connect(ButtonDelete, &QPushButton::clicked, this, &EditorDialog::ButtonDelete_Click);

    placeReference_ = owner.mainWindow();
    platform::FollowActivation(this, [this] { Form_Activate(); });
}

EditorDialog::~EditorDialog() = default;

void EditorDialog::SetClientSizeTwips(int width, int height) {
    setFixedSize(platform::TwipsToPixels(width), platform::TwipsToPixels(height));
}

int EditorDialog::AddDateField(const DateField& field) {
    if (!picker_) picker_ = new DatePickerHost(this, Changed);
    return picker_->AddDateField(field);
}

void EditorDialog::Form_Load() {
    Form_Load(owner_.selectedDate());
}

void EditorDialog::Form_Load(const QDate& pickerStart) {
    OnLoad();
    if (picker_) picker_->InitDatePicker(owner_.stashPictures(), pickerStart);
}

void EditorDialog::Form_Activate() {
    ApplyMode();
    ClearFlags();
    ResetDatePicker();
}

void EditorDialog::ApplyMode() {
    if (Mode == QLatin1String("New")) {
        if (!texts_.captionNew.isEmpty()) setWindowTitle(texts_.captionNew);
        FillNew();
        ButtonDelete->setEnabled(false);
    } else if (Mode == QLatin1String("Edit")) {
        if (!texts_.captionEdit.isEmpty()) setWindowTitle(texts_.captionEdit);
        FillEdit();
        ButtonDelete->setEnabled(true);
    }
}

void EditorDialog::ClearFlags() {
    Changed = false;
    Cancelled = false;
    CloseForm = false;
    Deleted = false;
}

void EditorDialog::ResetDatePicker() {
    if (!picker_) return;
    picker_->SetupPickerWeekdays(owner_.startDayofWeek());
    picker_->HideDatePicker();
}

void EditorDialog::HideForm() {
    hide();
}

void EditorDialog::ButtonOK_Click() {
    if (!RunOKChecks()) return;
    Cancelled = false;
    CloseForm = true;
    HideForm();
}

void EditorDialog::ConfirmCancel() {
    const QString& question =
        Mode == QLatin1String("New") ? texts_.questions.cancelNew : texts_.questions.cancelOther;
    if (Changed && !question.isEmpty() && !AskEditorQuestion(question)) return;
    Cancelled = true;
    CloseForm = true;
}

void EditorDialog::ButtonCancel_Click() {
    ConfirmCancel();
    if (CloseForm) HideForm();
}

void EditorDialog::CloseAsCancelled() {
    if (isVisible()) EndAsCancelled();
}

void EditorDialog::EndAsCancelled() {
    Cancelled = true;
    Deleted = false;
    CloseForm = true;
    HideForm();
}

bool EditorDialog::ConfirmDelete() {
    return AskEditorQuestion(texts_.questions.deleteQuestion);
}

void EditorDialog::ButtonDelete_Click() {
    Deleted = false;
    if (!ConfirmDelete()) return;
    Deleted = true;
    CloseForm = true;
    Cancelled = false;
    HideForm();
}

void EditorDialog::picHelp_Click() {
    QWhatsThis::enterWhatsThisMode();
}

bool EditorDialog::Form_QueryUnload(int unloadMode) {
    if (unloadMode != kUnloadCloseBox) return false;
    ButtonCancel_Click();
    return true;
}

void EditorDialog::closeEvent(QCloseEvent* event) {
    // The program never closes an editor (its end deletes them), so every close is the
    // user's close box.
    if (Form_QueryUnload(kUnloadCloseBox))
        event->ignore();
    else
        event->accept();
}

void EditorDialog::showEvent(QShowEvent* event) {
    // A box that held the focus when the previous use ended would take it back with the
    // activation, and the user's first click elsewhere would tidy the box as if the user
    // had typed in it, which counts as a change. The focus is taken from it before the
    // window is active, so the box is not left and tidies nothing.
    if (!event->spontaneous())
        if (QWidget* left = focusWidget()) left->clearFocus();
    QDialog::showEvent(event);
}

void EditorDialog::reject() {
    // Escape is the Cancel button's key: while that button is disabled (the term editor's
    // class panel is open) it does nothing, so the rules of when Cancel may end the editor
    // hold for the keyboard too. The close box stays a way out, as its own handler says.
    if (!ButtonCancel->isEnabled()) return;
    ButtonCancel_Click();
}

void EditorDialog::SetFirstShowPlace(QWidget* reference, int leftTwips, int topTwips) {
    placeReference_ = reference;
    placeOffsetTwips_ = QPoint(leftTwips, topTwips);
}

EditorOutcome EditorDialog::ShowEditor(bool& firstShow) {
    if (placeReference_)
        PlaceOnFirstShow(*this, firstShow, *placeReference_, placeOffsetTwips_.x(),
                         placeOffsetTwips_.y());
    platform::ExecModal(*this);
    return OutcomeOf(Mode, Cancelled, Deleted);
}
