#pragma once
// Helpers for the editors' tests: a main window as the editors see it, and a modal step
// that plays the user's part in an editor's show.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "calendar/StashPictures.h"
#include "calendar/tests/PickerTestHelpers.h"
#include "platform/testsupport/TestSupport.h"
#include "school/EditorDialog.h"

namespace editortest {

class TestEditorOwner : public EditorOwner {
public:
    TestEditorOwner() { window.move(300, 200); }
    QWidget* mainWindow() override { return &window; }
    QString startDayofWeek() const override { return StartDayofWeek; }
    QDate selectedDate() const override { return SelectedDate; }
    const StashPictures& stashPictures() const override { return stash; }
    void refreshMainView(const QString& reason) override { Refreshes << reason; }

    QWidget window;
    QString StartDayofWeek = QStringLiteral("Sunday");
    QDate SelectedDate{2026, 3, 10};
    StashPictures stash;
    QStringList Refreshes;
};

// A modal step: the editor is shown and activated as its modal show makes it (which runs
// Form_Activate), then `actions` play the user's part. The show ends when the editor has
// hidden itself; a step whose actions leave it open fails the test (a real modal show
// would still be waiting) and hides it.
inline testsupport::ModalScript::Step AsUser(std::function<void()> actions) {
    return [actions = std::move(actions)](QDialog& dialog) {
        EXPECT_TRUE(pickertest::ShowActive(&dialog));
        actions();
        EXPECT_FALSE(dialog.isVisible()) << "the editor is still open";
        dialog.hide();
        return 0;
    };
}

// The activation that a click on a window asked for, as the window system reports it when
// no window manager answers at once: after the click's command has run, so possibly after
// OK, Cancel or the close box hid the window.
inline void ReportActivation(QWidget* window) {
    QEvent e(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &e);
}

}  // namespace editortest
