// Elements as the widgets know them: a form's objects and a chart view's series carry the
// component name, not the id.
#pragma once

#include <QString>

#include "pages/element_inventory.h"

namespace talvero::gui::test {

inline QString QName(ElementId id) {
    return QString::fromLatin1(ElementName(id));
}

}  // namespace talvero::gui::test
