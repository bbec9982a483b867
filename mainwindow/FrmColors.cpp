// The colours-and-names window and its custom-name dialog, and the main window's command
// that opens the window over working copies of the type table and applies them after OK.
#include "mainwindow/FrmColors.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QWhatsThis>

#include "grid/Canvas.h"
#include "grid/Frames.h"
#include "grid/GridMouse.h"
#include "grid/Highlight.h"
#include "grid/Scrolling.h"
#include "mainwindow/Controls.h"
#include "mainwindow/Dialogs.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/Pictures.h"
#include "schedule/TypeTableInit.h"
#include "platform/Activation.h"
#include "platform/Colors.h"
#include "platform/Gui.h"
#include "platform/Messages.h"
#include "platform/MouseWheel.h"
#include "platform/Units.h"
#include "school/EditorInput.h"
#include "store/DataFiles.h"
#include "views/ListPainting.h"

namespace {

using platform::kTwipsPerPixel;

// The title of every question and message box this file shows.
const QString kTitle = QStringLiteral("Tarrowquill");

QFont Arial() {
    return grid::GridFont(QStringLiteral("Arial"), 8.25);
}

// Callers treat any answer other than Yes as a no.
platform::Answer Ask(const QString& question) {
    return platform::MsgBox(question, platform::Buttons::YesNo, platform::Icon::Information,
                            kTitle);
}

void Tell(const QString& text) {
    platform::MsgBox(text, platform::Buttons::OK, platform::Icon::Information, kTitle);
}

}  // namespace

// ---- The custom-name dialog ----

frmColorsName::frmColorsName(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmColorsName"));
    setWindowTitle(QStringLiteral("Change Default Name"));
    // The client area is 3285 by 2205 twips, in the slate back colour.
    SetFixedClientTwips(this, 3285, 2205, kDialogBackColor);
    const QFont font = Arial();
    AddLabel(this, QStringLiteral("LabelDescription"), {240, 120, 1815, 255},
             QStringLiteral("Default Name"), font, kDialogWhite);
    defaultName_ = new QLineEdit(this);
    defaultName_->setObjectName(QStringLiteral("TextBoxDefaultName"));
    AddLabel(this, QStringLiteral("Label1"), {240, 840, 1815, 255}, QStringLiteral("Custom Name"),
             font, kDialogWhite);
    customName_ = new QLineEdit(this);
    customName_->setObjectName(QStringLiteral("TextBoxCustomName"));
    // Both boxes share a font, an input rule and a width; only their tops differ, at 360 and 1080
    // twips.
    for (auto [box, top] : {std::pair{defaultName_, 360}, std::pair{customName_, 1080}}) {
        box->setFont(font);
        // The names are kept in lines of the preferences file: characters of its code
        // page and no line break, at most 50 typed (a longer stored name shows whole).
        AcceptCodepageLineOnly(box, kCustomNameLength);
        box->setGeometry(platform::TwipsRect(240, top, 2775, 315));
    }
    // The default name is shown, never read back: it takes no typing.
    defaultName_->setReadOnly(true);
    // Any change marks the dialog as changed, including one set from code. Form_Activate clears
    // the flag after the caller has filled the boxes.
    connect(customName_, &QLineEdit::textChanged, this, [this] { TextBoxCustomName_Change(); });
    connect(AddButton(this, QStringLiteral("ButtonOK"), {240, 1680, 1215, 315},
                      QStringLiteral("OK"), font),
            &QPushButton::clicked, this, [this] { ButtonOK_Click(); });
    connect(AddButton(this, QStringLiteral("ButtonCancel"), {1800, 1680, 1215, 315},
                      QStringLiteral("Cancel"), font),
            &QPushButton::clicked, this, [this] { ButtonCancel_Click(); });
    platform::FollowActivation(this, [this] { Form_Activate(); });
}

QWidget* frmColorsName::Control(const QString& name) const {
    return FindControl(this, name);
}

void frmColorsName::Form_Activate() {
    // Filling the boxes before the show changed them; that is no edit of the user's.
    Changed = false;
    // Cancelled starts false on activation, and only the cancel paths set it.
    Cancelled = false;
    // Puts the caret in the custom name box so the user can type at once.
    customName_->setFocus();
}

bool frmColorsName::Form_QueryUnload(int unloadMode) {
    // Only the close box is handled here; any other unload mode goes ahead without a question.
    if (unloadMode != frmMain::kUnloadCloseBox) return false;
    ConfirmCancelName();
    // True refuses the unload. ConfirmCancelName has already hidden the dialog if the cancel went
    // ahead.
    return true;
}

void frmColorsName::ButtonOK_Click() {
    // OK hides the dialog rather than destroying it, so the caller can still read the custom name
    // after the modal show.
    Cancelled = false;
    hide();
}

void frmColorsName::ButtonCancel_Click() {
    ConfirmCancelName();
}

void frmColorsName::TextBoxCustomName_Change() {
    Changed = true;
}

void frmColorsName::ConfirmCancelName() {
    // With no change, the dialog cancels at once. With a change, any answer but Yes keeps the
    // dialog open with its text as typed.
    if (Changed && Ask(QStringLiteral("Cancel this change?")) != platform::Answer::Yes) return;
    Cancelled = true;
    hide();
}

void frmColorsName::EndAsCancelled() {
    // Cancels without asking, whatever was typed.
    Cancelled = true;
    hide();
}

void frmColorsName::closeEvent(QCloseEvent* event) {
    // The close event is always ignored here. Any hiding is done by ConfirmCancelName, so the
    // dialog object stays alive to be shown again.
    if (Form_QueryUnload(frmMain::kUnloadCloseBox))
        event->ignore();
    else
        event->accept();
}

void frmColorsName::reject() {
    // Escape takes the same confirmed-cancel path as the Cancel button instead of QDialog's plain
    // rejection.
    ButtonCancel_Click();
}

// ---- The colours window ----

frmColors::frmColors(frmMain& main) : QDialog(&main), main_(main) {
    setObjectName(QStringLiteral("frmColors"));
    setWindowTitle(QStringLiteral("Tarrowquill - Colors and Names"));
    // The client area is 7455 by 4470 twips.
    SetFixedClientTwips(this, 7455, 4470, kDialogBackColor);
    BuildControls();
    // Activation hooks the mouse wheel and may reset the grid; deactivation releases the wheel
    // hook.
    platform::FollowActivation(
        this, [this] { Form_Activate(); }, [this] { Form_Deactivate(); });
}

frmColors::~frmColors() {
    // Stops the activation callbacks before the members they use are destroyed, and releases the
    // wheel hook if it still points at this window.
    platform::StopFollowingActivation(this);
    if (platform::HookedWheelWindow() == this) platform::UnhookMouseWheel();
}

void frmColors::BuildControls() {
    const QFont font = Arial();
    AddLabel(this, QStringLiteral("LabelDescription"), {240, 120, 5055, 255},
             QStringLiteral("Select a Default Name to customize the name or color."), font,
             kDialogWhite);

    grid_ = new DrawSurface(this);
    grid_->setObjectName(QStringLiteral("picGrid"));
    grid_->setBackColor(Qt::white);
    grid_->setGeometry(platform::TwipsRect(240, 360, 5535, 3375));
    grid_->setFocusPolicy(Qt::ClickFocus);
    grid::ForwardGridMouse(grid_, *this);
    auto* headerMouse = new MouseNotifier(this);
    for (int i = 0; i < headerCount(); ++i) {
        auto* header = new PictureBox(grid_);
        header->setObjectName(QStringLiteral("picColHeader"));
        // The index property is what FindControl and the header click handler use to tell the
        // headers apart.
        header->setProperty("index", i);
        header->setBackColor(platform::ColorFromNumber(0xC0E0FF));
        header->setGeometry(platform::TwipsRect(0, 0, 615, 315));
        headerMouse->watch(header);
    }
    connect(headerMouse, &MouseNotifier::clicked, this,
            [this](QWidget* header) { picColHeader_Click(header->property("index").toInt()); });

    scroll_ = new QScrollBar(Qt::Vertical, grid_);
    scroll_->setObjectName(QStringLiteral("VSGridScroll"));
    scroll_->setGeometry(platform::TwipsRect(5280, 0, 255, 3375));
    scroll_->setFocusPolicy(Qt::NoFocus);
    // Rows are numbered from 1, so the bar's value is the top row, and 1 to 1 is the range before
    // any layout.
    scroll_->setRange(1, 1);
    scroll_->setValue(1);
    // Any value change, whether from the user or from setValue in code, rescrolls and redraws the
    // list.
    connect(scroll_, &QScrollBar::valueChanged, this, [this] { ScrollGridList(); });

    // Each entry holds one button's name, its place in twips, its caption, whether the caption
    // wraps, and its handler.
    const struct {
        const char* name;
        QRect twips;
        const char* caption;
        bool wrapping;
        void (frmColors::*click)();
    } buttons[] = {
        {"ButtonTextColor",
         {6060, 840, 1215, 795},
         "Change Text Color",
         true,
         &frmColors::ButtonTextColor_Click},
        {"ButtonBGColor",
         {6060, 1800, 1215, 795},
         "Change Background Color",
         true,
         &frmColors::ButtonBGColor_Click},
        {"ButtonName",
         {6060, 2760, 1215, 795},
         "Change Default Name",
         true,
         &frmColors::ButtonName_Click},
        {"ButtonOK", {600, 3960, 1215, 315}, "OK", false, &frmColors::ButtonOK_Click},
        {"ButtonCancel", {2160, 3960, 1215, 315}, "Cancel", false, &frmColors::ButtonCancel_Click},
        {"ButtonRestore",
         {3720, 3960, 1695, 315},
         "Restore Defaults",
         false,
         &frmColors::ButtonRestore_Click},
    };
    for (const auto& b : buttons) {
        QPushButton* button = AddButton(this, QString::fromLatin1(b.name), b.twips,
                                        QString::fromLatin1(b.caption), font, b.wrapping);
        // The member pointer is captured by value, so each lambda still calls its own button's
        // handler after the table has gone out of scope.
        connect(button, &QPushButton::clicked, this, [this, click = b.click] { (this->*click)(); });
    }

    auto* help = new PictureBox(this);
    help->setObjectName(QStringLiteral("picHelp"));
    help->setPicture(DrawnPicture(QStringLiteral("HelpQuestion")));
    help->setGeometry(platform::TwipsRect(6960, 90, 315, 240));
    // The What's This cursor is only a hint; the click itself is handled by picHelp_Click.
    help->setCursor(Qt::WhatsThisCursor);
    auto* helpMouse = new MouseNotifier(this);
    helpMouse->watch(help);
    connect(helpMouse, &MouseNotifier::clicked, this, [this] { picHelp_Click(); });
}

QWidget* frmColors::Control(const QString& name, int index) const {
    return FindControl(this, name, index);
}

// ---- Event handlers ----

void frmColors::Form_Load() {
    // Every custom colour slot starts black.
    CustomColors.fill(qRgb(0, 0, 0));
    // Sets the row height to 22 and puts row 1 at the top. The sort column and direction are both
    // 1, and no row is pressed or selected yet.
    RowHeight = 22;
    TopRow = 1;
    SortDirection = 1;
    SortColumn = 1;
    ClickedRow = 0;
    SelectedRow = 0;
    const std::pair<const char*, int> ids[] = {
        {"ButtonBGColor", 950}, {"ButtonCancel", 951},  {"ButtonName", 952},
        {"ButtonOK", 953},      {"ButtonRestore", 954}, {"ButtonTextColor", 955},
        {"VSGridScroll", 956},  {"picGrid", 958},       {"picHelp", 959}};
    // Each named control gets its own help id, while the column headers below all share a single
    // one.
    for (const auto& [name, id] : ids)
        platform::SetHelpId(Control(QString::fromLatin1(name)), id);
    for (int i = 0; i < headerCount(); ++i)
        platform::SetHelpId(columnHeader(i), 957);
    // Cleared so that the first activation lays out and fills the grid.
    SkipActivate = false;
}

void frmColors::Form_Activate() {
    // The wheel hook is taken on every activation, including one that skips the reset below.
    platform::HookMouseWheel(
        this, [this](int keys, int rotation, int x, int y) { MouseWheel(keys, rotation, x, y); });
    // A flag set before a nested modal, such as the colour or name dialog, skips the reset when
    // this window becomes active again afterwards. The user's selection and pending changes
    // survive that way.
    if (SkipActivate) {
        SkipActivate = false;
        return;
    }
    grid::LayoutColorsGrid(*this);
    // A full activation selects the first row and scrolls to the top. setValue(1) only redraws
    // when the value actually changes, so ShowColorsList is called directly as well.
    SelectedRow = 1;
    scroll_->setValue(1);
    ShowColorsList();
    // The lists were just loaded by the opener, so nothing counts as changed yet.
    Changed = false;
    Cancelled = false;
}

void frmColors::Form_Deactivate() {
    // Releases the hook only if it still belongs to this window, leaving another window's hook
    // alone.
    if (platform::HookedWheelWindow() == this) platform::UnhookMouseWheel();
}

bool frmColors::Form_QueryUnload(int unloadMode) {
    if (unloadMode != frmMain::kUnloadCloseBox) return false;
    ConfirmCancelColors();
    return true;
}

void frmColors::closeEvent(QCloseEvent* event) {
    if (Form_QueryUnload(frmMain::kUnloadCloseBox))
        event->ignore();
    else
        event->accept();
}

void frmColors::reject() {
    ButtonCancel_Click();
}

int frmColors::SelectedIndex() const {
    // Turns the one-based SelectedRow into a zero-based list index, or -1 outside 1 to
    // ColorListCount(). With 5 entries, row 1 gives 0, and row 0 or row 6 gives -1.
    return SelectedRow >= 1 && SelectedRow <= ColorListCount() ? SelectedRow - 1 : -1;
}

void frmColors::ChooseRowColor(bool textColor) {
    // Set first, so that the activation after the colour dialog keeps the current list and
    // selection.
    SkipActivate = true;
    const int i = SelectedIndex();
    if (i < 0) return;
    QList<long long>& colors = textColor ? ColorListForeColor : ColorListBackColor;
    // The dialog would otherwise keep its custom colours in the user's Qt settings file.
    platform::KeepToolkitSettingsOffDisk();
    QColorDialog dialog(this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // QColorDialog's custom colours are static and shared by all colour dialogs, so this window's
    // slots are copied in before each show.
    for (int k = 0; k < int(CustomColors.size()); ++k)
        QColorDialog::setCustomColor(k, QColor::fromRgb(CustomColors[std::size_t(k)]));
    dialog.setCurrentColor(platform::ColorFromNumber(colors.at(i)));
    // On cancel, neither the custom colours nor the row's colour change.
    if (platform::ExecModal(dialog) != QDialog::Accepted) return;
    for (int k = 0; k < int(CustomColors.size()); ++k)
        CustomColors[std::size_t(k)] = QColorDialog::customColor(k).rgb();
    // The picked colour goes back as a colour number into the selected row's text or back list.
    colors[i] = platform::NumberFromColor(dialog.currentColor());
    ShowColorsList();
    Changed = true;
}

void frmColors::ButtonTextColor_Click() {
    ChooseRowColor(true);
}

void frmColors::ButtonBGColor_Click() {
    ChooseRowColor(false);
}

void frmColors::ButtonName_Click() {
    const int i = SelectedIndex();
    if (i < 0) return;
    // Class rows take their names from the class schedule, and 'Study Time' is fixed. Both are
    // refused with a message, and no dialog opens.
    if (ColorListCategory.at(i) == kTypeCategoryClass) {
        Tell(QStringLiteral("To change a class name, use the 'Class Schedule' feature."));
        return;
    }
    if (ColorListName.at(i) == QLatin1String("Study Time")) {
        Tell(QStringLiteral("'Study Time' is a special event name that can't be changed."));
        return;
    }
    SkipActivate = true;
    // The name dialog is made on first use and then kept for as long as this window lives.
    if (!name_) name_ = std::make_unique<frmColorsName>();
    name_->TextBoxDefaultName()->setText(ColorListName.at(i));
    const QString shown = ColorListCustomName.at(i);
    name_->TextBoxCustomName()->setText(shown);
    if (main_.FirstShowColorsName) {
        // Offset by 1500 by 750 twips from this window, converted to pixels, only while the main
        // window's flag says it is the first show; later shows keep the dialog where it was left.
        name_->move(pos() + QPoint(1500 / kTwipsPerPixel, 750 / kTwipsPerPixel));
        main_.FirstShowColorsName = false;
    }
    // The modal result is not used; Cancelled and the box's text decide what happens next.
    platform::ExecModal(*name_);
    // A name the user left as it was stays as it is stored (not cut or trimmed).
    if (name_->Cancelled || name_->TextBoxCustomName()->text() == shown) return;
    // Only a name that was actually edited goes through CustomNameFromEntry before it is stored.
    ColorListCustomName[i] = CustomNameFromEntry(name_->TextBoxCustomName()->text());
    ShowColorsList();
    Changed = true;
}

void frmColors::ButtonRestore_Click() {
    SkipActivate = true;
    const platform::Answer answer = Ask(QStringLiteral(
        "Are you sure you want to restore the default colors for Tasks and Events?"));
    // A message box takes no part in the windows' activation, so no activation follows
    // it to use up the flag.
    SkipActivate = false;
    // RestoreDefaultColors changes only this window's lists; nothing reaches the type table until
    // OK.
    if (answer != platform::Answer::Yes) return;
    RestoreDefaultColors(*this);
    ShowColorsList();
    Changed = true;
}

void frmColors::ButtonCancel_Click() {
    ConfirmCancelColors();
}

void frmColors::ButtonOK_Click() {
    Cancelled = false;
    // Hiding ends the modal show, and the opener applies the lists because Cancelled is false.
    hide();
}

void frmColors::picHelp_Click() {
    // The next click on a widget shows that widget's help instead of acting on it.
    QWhatsThis::enterWhatsThisMode();
}

void frmColors::ConfirmCancelColors() {
    // With no change, the window cancels at once. With a change, any answer but Yes keeps it open
    // with all edits kept.
    if (Changed && Ask(QStringLiteral("Cancel all changes?")) != platform::Answer::Yes) return;
    Cancelled = true;
    hide();
}

void frmColors::EndAsCancelled() {
    Cancelled = true;
    hide();
}

// ---- Procedures ----

void frmColors::SortColorsList() {
    ::SortColorsList(*this, SortColumn, SortDirection);
}

void frmColors::ShowColorsList() {
    // Every repaint re-sorts the lists by the current sort column and direction, so an edited row
    // may move.
    SortColorsList();
    views::ListColumns columns;
    columns.captions = {QStringLiteral("#"), QStringLiteral("Type"), QStringLiteral("Default Name"),
                        QStringLiteral("Custom Name")};
    // Cells are asked for by a one-based row n and a column k. Column 1 is the category, column 2
    // is the default name, and any other column falls to the custom name.
    columns.cell = [this](int n, int k) {
        const int i = n - 1;
        switch (k) {
            case 1:
                return views::Cell{views::CellKind::CutText,
                                   ColorListCategory.at(i) + QLatin1Char(' ')};
            case 2:
                return views::Cell{views::CellKind::PlainText, ColorListName.at(i)};
            default:
                return views::Cell{views::CellKind::CutText,
                                   ColorListCustomName.at(i) + QLatin1Char(' ')};
        }
    };
    columns.foreColor = [this](int n) {
        return platform::ColorFromNumber(ColorListForeColor.at(n - 1));
    };
    columns.backColor = [this](int n) {
        return platform::ColorFromNumber(ColorListBackColor.at(n - 1));
    };
    views::PaintList(*this, ColorListCount(), columns);
    // The number cells again, the selected row's dark.
    grid::HighlightGridRow(*this, SelectedRow - TopRow + 1);
}

// ---- The grid ----

void frmColors::ScrollGridList() {
    // The bar's value becomes the one-based top row; then the layout, the bar's range and the list
    // are redone from it.
    TopRow = scroll_->value();
    grid::LayoutColorsGrid(*this);
    grid::SetupGridScrollBar(*this, scroll_);
    ShowColorsList();
}

void frmColors::ResortGridList() {
    grid::ResortAtTop(scroll_, [this] { ShowColorsList(); });
}

void frmColors::picColHeader_Click(int index) {
    // A header click that HeaderClick rejects changes nothing. Otherwise the first row is selected
    // and the list is resorted.
    if (!grid::HeaderClick(*this, index)) return;
    SelectedRow = 1;
    ResortGridList();
}

void frmColors::picGrid_MouseDown(int /*Button*/, int /*Shift*/, double X, double Y) {
    // Remembers the row under the press so that the release can check it is the same row.
    ClickedRow = grid::ListPressRowOn(*this, X, Y);
}

void frmColors::picGrid_MouseUp(int /*Button*/, int /*Shift*/, double /*X*/, double Y) {
    const int row = grid::ListReleaseRowOn(*this, Y);
    // Highlights only when press and release fall on the same visible row and that row holds an
    // entry. Its entry number is TopRow + row - 1, so TopRow 3 and row 2 give entry 4.
    if (row != ClickedRow || row < 1 || TopRow + row - 1 > ListRowCount) return;
    HighlightColorRow(row);
}

void frmColors::HighlightColorRow(int row) {
    grid::HighlightGridRow(*this, row);
}

void frmColors::MouseWheel(int /*MouseKeys*/, int Rotation, int /*Xpos*/, int /*Ypos*/) {
    // A failure of the redraw it starts is ignored: the wheel turns on.
    try {
        grid::WheelScroll(scroll_, Rotation, false);
    } catch (...) {
    }
}

QWidget* frmColors::gridSurface() {
    return grid_;
}

QWidget* frmColors::columnHeader(int index) {
    return Control(QStringLiteral("picColHeader"), index);
}

QScrollBar* frmColors::gridScroll() {
    return scroll_;
}

QPixmap frmColors::stashPicture(const QString& name) const {
    // Pictures come from the main window's stash.
    return main_.Stash().Picture(name);
}

// ---- The main window's command ----

void frmMain::LoadColorsWindow() {
    // The window is made only once. Form_Load runs only at creation, so the sort order and custom
    // colours carry over from one show to the next.
    if (colors_) return;
    colors_ = new frmColors(*this);
    colors_->Form_Load();
}

void frmMain::UnloadColorsWindow() {
    // The program ends: no question is asked, whatever the window holds.
    delete colors_;
}

void frmMain::EditColorsAndNames() {
    Record(QStringLiteral("EditColorsAndNames"));
    LoadColorsWindow();
    // Class rows are added to the type table from the store before it is copied, so the classes
    // appear in the list.
    AddClassRows(Types, store);
    // Assigns only the ColorLists part of the window, leaving its grid and sort state as they
    // were.
    static_cast<ColorLists&>(*colors_) = ColorListsFromTypeTable(Types);
    // Cleared so that this show's activation resets the grid and the change flags.
    colors_->SkipActivate = false;
    if (FirstShowColors) {
        // Offset by 2250 by 1725 twips from the main window, converted to pixels, on the first
        // show only.
        colors_->move(pos() +
                      QPoint(2250 / platform::kTwipsPerPixel, 1725 / platform::kTwipsPerPixel));
        FirstShowColors = false;
    }
    platform::ExecModal(*colors_);
    // The program may have ended while the window was open.
    if (unloaded_ || !colors_ || colors_->Cancelled) return;
    // Only after OK: the edited lists go back into the type table and store, the terms and classes
    // are saved, and the main view redraws with the reason ColorChange.
    ApplyColorLists(*colors_, Types, store);
    SaveTermsAndClasses(store);
    RefreshFor(QStringLiteral("ColorChange"));
}

frmColors* frmMain::ColorsWindow() const {
    return colors_;
}
