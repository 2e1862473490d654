// The start-up update question without a wait: window creation does not ask it (the model
// is built with updateCheckAfterShow), and once the main window shows the control file is
// asked without blocking and its answer reaches the update model. Used by the shell.
#pragma once

#include <functional>

#include "app/update_model.h"
#include "update/qt_update_transport.h"

namespace talvero::gui {

// Asks the model's control address now; the answer goes to `model.Checked` and then
// `mirror` runs (the shell shows menu_u).
void AskUpdateAfterShow(QtUpdateTransport& transport, UpdateModel& model,
                        std::function<void()> mirror);

}  // namespace talvero::gui
