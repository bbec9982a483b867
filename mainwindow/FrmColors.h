#pragma once
// The colours-and-names window: every task type, event type and class of the current term
// in one owner-drawn grid, each row in its own colours, with commands that change the text
// and background colour of a row, the custom name of a task or event type, and restore the
// default colours. It works on working lists that the main window's EditColorsAndNames
// fills before each modal show and applies after OK. Its small companion edits one custom
// name.
#include <QDialog>
#include <QRgb>
#include <array>
#include <memory>

#include "grid/GridState.h"
#include "grid/PictureBoxes.h"
#include "mainwindow/ColorLists.h"
#include "platform/Gui.h"

class QLineEdit;
class QScrollBar;
class StashPictures;

// The custom-name dialog ("Change Default Name").
class frmColorsName : public QDialog, public platform::EndsAsCancelled {
    Q_OBJECT
public:
    explicit frmColorsName(QWidget* parent = nullptr);

    bool Changed = false;    // the custom name was edited since the dialog was shown
    bool Cancelled = false;  // left with Cancel or the close box

    QLineEdit* TextBoxDefaultName() const { return defaultName_; }
    QLineEdit* TextBoxCustomName() const { return customName_; }
    QWidget* Control(const QString& name) const;

    void Form_Activate();
    // True cancels the unload: the close box (unload mode 0) asks instead.
    bool Form_QueryUnload(int unloadMode);
    void ButtonOK_Click();
    void ButtonCancel_Click();
    void TextBoxCustomName_Change();
    // With an edit, asks "Cancel this change?"; Yes (or no edit) leaves with Cancelled set.
    void ConfirmCancelName();
    // The program's end: leaves with Cancelled set, without the question.
    void EndAsCancelled() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;  // Escape: as Cancel

private:
    QLineEdit* defaultName_ = nullptr;
    QLineEdit* customName_ = nullptr;
};

class frmColors : public QDialog,
                  public platform::EndsAsCancelled,
                  public ColorLists,
                  public GridState,
                  public PictureBoxGridHost<GridHost> {
    Q_OBJECT
public:
    // Built hidden, owned by the main window, whose stash pictures and custom-name
    // first-show flag it uses.
    frmColors(QWidget& owner, const StashPictures& stash, bool& firstShowColorsName);
    ~frmColors() override;

    bool Changed = false;       // a colour, a custom name or the defaults changed
    bool Cancelled = false;     // left with Cancel or the close box
    bool SkipActivate = false;  // the next activation keeps the window's state
    // The colour dialog's 16 custom colours, black from the load, kept for the run.
    std::array<QRgb, 16> CustomColors{};

    QWidget* Control(const QString& name, int index = -1) const;
    // The custom-name dialog; null before its first use.
    frmColorsName* NameWindow() const { return name_.get(); }

    // ---- Event handlers ----
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    bool Form_QueryUnload(int unloadMode);  // true cancels the unload
    void ButtonTextColor_Click();
    void ButtonBGColor_Click();
    void ButtonName_Click();
    void ButtonRestore_Click();
    void ButtonCancel_Click();
    void ButtonOK_Click();
    void picHelp_Click();

    // ---- Procedures ----
    // Sorts the working lists, then draws the headers and the visible rows.
    void ShowColorsList();
    void SortColorsList();
    void ConfirmCancelColors();
    // The program's end: leaves with Cancelled set, without the question, so that nothing
    // of the window's working lists is applied.
    void EndAsCancelled() override;

    // ---- The grid ----
    // TopRow follows the scroll bar, then the frame, the scroll bar and the list again.
    void ScrollGridList();
    // Back to the first row after a header click: through the scroll bar, or at once.
    void ResortGridList();
    void picColHeader_Click(int index);
    // A press and a release of a mouse button in picGrid at (X, Y) twips.
    void picGrid_MouseDown(int Button, int Shift, double X, double Y);
    void picGrid_MouseUp(int Button, int Shift, double X, double Y);
    void HighlightColorRow(int row);
    void MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos);

    // The window's grid as the grid code reaches it.
    GridState& gridState() override { return *this; }
    QWidget* gridSurface() override;
    int headerCount() const override { return 4; }
    QWidget* columnHeader(int index) override;
    QScrollBar* gridScroll() override;
    QPixmap stashPicture(const QString& name) const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;  // Escape: as Cancel

private:
    void BuildControls();
    // The colour dialog over the selected row's text (true) or background colour.
    void ChooseRowColor(bool textColor);
    // The selected row's position from 0, or -1 when no row of the list is selected.
    int SelectedIndex() const;

    const StashPictures& stash_;
    bool& firstShowColorsName_;
    DrawSurface* grid_ = nullptr;
    std::array<PictureBox*, 4> headers_{};
    QScrollBar* scroll_ = nullptr;
    std::unique_ptr<frmColorsName> name_;
};
