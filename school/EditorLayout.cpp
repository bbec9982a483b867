/*
 * Builds the record editors' controls at fixed pixel positions, each named, parented to the window
 * given and handed back for the caller to keep. Captions are 16 pixels high, one-line boxes and
 * check boxes 21, drop-down lists 22. The editors' font is the platform's substitute for the
 * dialog face at 8.25 points; setting it on a window lets every control placed in it inherit it.
 * Colours arrive as colour numbers, are turned into QColor by the platform layer and are written
 * into the control's palette, in a role chosen by the control's class.
 */
#include "school/EditorLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Colors.h"
#include "platform/Gui.h"

QFont EditorFont() {
    QFont font(platform::SubstituteFontFamily(QStringLiteral("MS Sans Serif")));
    // Set after the family and with the fractional setter, so the size stays 8.25 points instead
    // of being rounded to a whole point.
    font.setPointSizeF(8.25);
    return font;
}

void SetEditorFont(QWidget* window) {
    window->setFont(EditorFont());
}

QLabel* AddLabel(QWidget* parent, const char* text, int left, int top, int width) {
    // The bytes are read as Latin-1, so only a caption made of Latin-1 characters shows exactly as
    // written.
    return AddLabel(parent, QString::fromLatin1(text), left, top, width);
}

QLabel* AddLabel(QWidget* parent, const QString& text, int left, int top, int width) {
    auto* label = new QLabel(text, parent);
    // Captions may carry what the user typed (a term's name): never read as markup.
    label->setTextFormat(Qt::PlainText);
    // The height is fixed at one line; AddWrappedLabel and the editors that use an empty label as
    // a frame resize the label afterwards.
    label->setGeometry(left, top, width, 16);
    return label;
}

QLabel* AddWrappedLabel(QWidget* parent, const char* text, int left, int top, int width,
                        int height) {
    QLabel* label = AddLabel(parent, text, left, top, width);
    label->setWordWrap(true);
    // Resizing keeps the position AddLabel gave and replaces only its one-line height.
    label->resize(width, height);
    return label;
}

QLineEdit* AddTextBox(QWidget* parent, const char* name, int left, int top, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(left, top, width, 21);
    return box;
}

QComboBox* AddList(QWidget* parent, const char* name, int left, int top, int width, bool editable) {
    QComboBox* list = CreateList(parent, QString::fromLatin1(name), editable);
    // Placed here rather than in CreateList, so a list can be created first and given its place
    // later.
    list->setGeometry(left, top, width, 22);
    return list;
}

QComboBox* CreateList(QWidget* parent, const QString& name, bool editable) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    // At most 12 items show in the opened list before it scrolls.
    list->setMaxVisibleItems(12);
    if (editable) {
        // Only an editable list has a line edit; lineEdit() of a choose-only list gives null.
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->setCompleter(nullptr);
    }
    return list;
}

QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, int left, int top,
                       int width, int height) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setGeometry(left, top, width, height);
    return button;
}

QCheckBox* AddCheck(QWidget* parent, const char* name, const char* caption, int left, int top,
                    int width) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(left, top, width, 21);
    return box;
}

QPlainTextEdit* AddNotesBox(QWidget* parent, const char* name, int left, int top, int width,
                            int height) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(left, top, width, height);
    // The bar stays even when the text fits, so the width left for text does not change as lines
    // are added.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    return box;
}

void SetHelpIds(std::initializer_list<std::pair<QWidget*, int>> ids) {
    // Each pair goes to platform::SetHelpId in list order, so an editor sets all its ids in one
    // call.
    for (const auto& [control, id] : ids)
        platform::SetHelpId(control, id);
}

void SetBackColor(QWidget* control, long long bgr) {
    QPalette pal = control->palette();
    const QColor c = platform::ColorFromNumber(bgr);
    // Boxes paint their field with Base; labels and check boxes their face with Window.
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control)) {
        pal.setColor(QPalette::Base, c);
    } else {
        pal.setColor(control->backgroundRole(), c);
        // A label paints no background of its own, so without auto-fill the colour set in its
        // palette would not show.
        control->setAutoFillBackground(true);
    }
    control->setPalette(pal);
}

void SetForeColor(QWidget* control, long long bgr) {
    QPalette pal = control->palette();
    const QColor c = platform::ColorFromNumber(bgr);
    // All three text roles are set, so the same call colours a caption, the text typed in a box
    // and a button's caption alike.
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
    control->setPalette(pal);
}
