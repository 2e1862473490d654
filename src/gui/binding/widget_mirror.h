// How one Board element shows in the widget (or action, or menu) that carries its name, and
// how the user's change of that widget reads back. Used by BoardBinder (and ListBox for
// the text of its lines).
#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "pages/board.h"

class QObject;
class QTabWidget;
class QWidget;

namespace talvero::gui {

// Writes the element's state into `object`. `board` gives the sub-states some widgets
// carry beside their element (ui::kTimeLineSectionStart ...).
void MirrorElement(QObject* object, ElementId id, const Element& e, const Board& board);

// Copies the widget's user-editable state into the Board when it differs.
void ReadElement(QObject* object, ElementId id, Board& board);

// The tab widget a page sits in; null for any other widget.
QTabWidget* TabWidgetOfPage(QWidget* page);

// Labels keep "\r\n" line breaks as the catalogues write them; Qt wants "\n".
QString DisplayText(std::string_view text);

}  // namespace talvero::gui
