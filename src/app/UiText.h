#pragma once

class QObject;
class QWidget;

namespace pinsync {

// A caption of the user interface kept with its source text, so that a language change
// shows it again in the new language: the text of a button, check box, label or action,
// the title of a group box or menu, the title of a window. The source is marked for the
// translation where it is written (QT_TR_NOOP, or QT_TRANSLATE_NOOP with context) and is
// looked up in context. A push button made with a design width (SetDesignWidth) is
// widened to a longer caption, never made narrower than that width.
void SetUiText(QObject* object, const char* context, const char* source);
// The tool tip of a widget or an action (a menu item shows it when its menu shows tips).
void SetUiToolTip(QObject* object, const char* context, const char* source);
void SetDesignWidth(QWidget* button, int designWidth);

// Shows every caption and tool tip set through the functions above in root and its
// children in the current language (run on QEvent::LanguageChange).
void RetranslateUiTexts(QObject* root);
// Runs RetranslateUiTexts on window at each language change (for windows with nothing else
// to redo).
void RetranslateOnLanguageChange(QWidget* window);

} // namespace pinsync
