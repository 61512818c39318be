/*
 * Stores the source text, the tip and their context as dynamic properties on the object itself, so
 * there is no list to keep and nothing to remove when the object dies. The Set functions store a
 * text and show it at once. After a language change RetranslateUiTexts walks the object tree and
 * shows again whatever has these properties, called by the window or by the event filter that
 * RetranslateOnLanguageChange installs.
 */
#include "UiText.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace pinsync {

namespace {

// One context serves both texts: if a caption and a tip were set with different contexts, a
// language change would look both up in the later one.
constexpr char kContext[] = "pinsync_uiContext";
constexpr char kText[] = "pinsync_uiText";
constexpr char kToolTip[] = "pinsync_uiToolTip";
constexpr char kDesignWidth[] = "pinsync_designWidth";

QString Translated(const QObject* object, const char* property)
{
    return QCoreApplication::translate(object->property(kContext).toByteArray().constData(),
                                       object->property(property).toByteArray().constData());
}

void FitButton(QPushButton* button)
{
    const QVariant designWidth = button->property(kDesignWidth);
    if (!designWidth.isValid())
        return;
    // With a design width of 75, a caption 90 pixels wide gives 106, and one of 40 gives 75.
    const int captionWidth = button->fontMetrics().horizontalAdvance(button->text()) + 16;
    button->setFixedWidth(std::max(designWidth.toInt(), captionWidth));
}

void ShowText(QObject* object)
{
    // A menu is a widget and a window as well, so the window case has to stay last.
    const QString text = Translated(object, kText);
    if (auto* action = qobject_cast<QAction*>(object)) {
        action->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(object)) {
        menu->setTitle(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(object)) {
        group->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(object)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->setText(text);
        if (auto* push = qobject_cast<QPushButton*>(button))
            FitButton(push);
    } else if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->isWindow()) {
        widget->setWindowTitle(text);
    }
}

void ShowToolTip(QObject* object)
{
    const QString tip = Translated(object, kToolTip);
    if (auto* widget = qobject_cast<QWidget*>(object))
        widget->setToolTip(tip);
    else if (auto* action = qobject_cast<QAction*>(object))
        action->setToolTip(tip);
}

void Retranslate(QObject* object)
{
    // An invalid property means that no text was set through these functions, so other objects
    // keep their own.
    if (object->property(kText).isValid())
        ShowText(object);
    if (object->property(kToolTip).isValid())
        ShowToolTip(object);
}

// Lives as the window's child and watches its events.
class Retranslator : public QObject {
public:
    explicit Retranslator(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == parent())
            RetranslateUiTexts(watched);
        // The event must go on: the window's own changeEvent runs after this filter and can redo
        // texts that are not stored here.
        return false;
    }
};

} // namespace

void SetUiText(QObject* object, const char* context, const char* source)
{
    object->setProperty(kContext, QByteArray(context));
    object->setProperty(kText, QByteArray(source));
    ShowText(object);
}

void SetUiToolTip(QObject* object, const char* context, const char* source)
{
    object->setProperty(kContext, QByteArray(context));
    object->setProperty(kToolTip, QByteArray(source));
    ShowToolTip(object);
}

void SetDesignWidth(QWidget* button, int designWidth)
{
    button->setProperty(kDesignWidth, designWidth);
    if (auto* push = qobject_cast<QPushButton*>(button))
        FitButton(push);
}

void RetranslateUiTexts(QObject* root)
{
    Retranslate(root);
    // The search goes through every level of children but leaves out root itself, hence the call
    // above.
    for (QObject* child : root->findChildren<QObject*>())
        Retranslate(child);
}

void RetranslateOnLanguageChange(QWidget* window)
{
    // The window is its parent and deletes it, so no pointer is kept.
    new Retranslator(window);
}

} // namespace pinsync
