/*
 * Builds the pieces the secondary windows share: fixed-size coloured dialogs, plus labels, buttons
 * and emblem panels placed by twips rectangles converted through platform::TwipsRect. It also
 * finds a child control by its object name and an optional index property. The wrapping button
 * paints its own caption, and the unloading dialog records a close-box close in Unloaded for its
 * opener.
 */
#include "mainwindow/Dialogs.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "mainwindow/Controls.h"
#include "mainwindow/Pictures.h"
#include "platform/Colors.h"
#include "platform/Units.h"

void SetFixedClientTwips(QDialog* window, int width, int height, long long backColor) {
    // Only the size of the twips rectangle is used; where the dialog appears is left to the window
    // system.
    window->setFixedSize(platform::TwipsRect(0, 0, width, height).size());
    // Asks for a fixed-size frame and drops the context help button, so the window cannot be
    // resized and shows no question-mark box.
    window->setWindowFlags((window->windowFlags() | Qt::MSWindowsFixedSizeDialogHint) &
                           ~Qt::WindowContextHelpButtonHint);
    QPalette p = window->palette();
    p.setColor(QPalette::Window, platform::ColorFromNumber(backColor));
    window->setPalette(p);
    window->setAutoFillBackground(true);
}

QLabel* AddLabel(QWidget* parent, const QString& name, const QRect& twips, const QString& text,
                 const QFont& font, long long foreColor, long long backColor) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);  // what a label shows is never read as markup
    label->setObjectName(name);
    label->setFont(font);
    label->setGeometry(platform::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetLabelColours(label, platform::ColorFromNumber(foreColor),
                    backColor < 0 ? QColor() : platform::ColorFromNumber(backColor));
    return label;
}

EmblemPanels AddEmblemPanels(QDialog* window, int frameHeight) {
    const QFont font = window->font();
    QLabel* background = AddLabel(window, QStringLiteral("LabelBackground"),
                                  {120, 120, 5055, frameHeight}, QString(), font, 0,
                                  kDialogFrameColor);
    QLabel* left = AddLabel(window, QStringLiteral("LabelLeft"),
                            {240, 240, 4815, frameHeight - 240}, QString(), font, 0, kDialogWhite);
    auto* emblem = new PictureBox(window);
    emblem->setObjectName(QStringLiteral("ImageFull"));
    emblem->setGeometry(platform::TwipsRect(360, 360, 510, 510));
    // The picture is scaled to the 510-twip square keeping its aspect ratio, so a non-square
    // picture leaves a margin on two sides.
    emblem->setPicture(DrawnPicture(QStringLiteral("AppIcon"))
                           .scaled(emblem->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return {background, left, emblem};
}

QWidget* FindControl(const QWidget* window, const QString& name, int index) {
    for (QWidget* w : window->findChildren<QWidget*>(name)) {
        const QVariant i = w->property("index");
        // A negative index matches only a control that has no index property, and a non-negative
        // one matches only a control whose property equals it. The first match in findChildren
        // order wins.
        if ((index < 0 && !i.isValid()) || (i.isValid() && i.toInt() == index)) return w;
    }
    return nullptr;
}

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Clears the text so that the style draws the button face without its single-line caption.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // The caption is drawn in the style's contents rectangle, narrowed by 2 pixels on each side,
    // centred and word-wrapped.
    p.drawText(area.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap, caption);
}

QPushButton* AddButton(QWidget* parent, const QString& name, const QRect& twips,
                       const QString& caption, const QFont& font, bool wrapping) {
    QPushButton* button =
        wrapping ? new WrappingButton(caption, parent) : new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(font);
    // With no auto-default, this button does not become the one that Enter presses just because it
    // has focus.
    button->setAutoDefault(false);
    button->setGeometry(platform::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    return button;
}

void UnloadingDialog::closeEvent(QCloseEvent* event) {
    // Marks the window for destruction by its opener, then lets QDialog handle the close as usual.
    Unloaded = true;
    QDialog::closeEvent(event);
}
