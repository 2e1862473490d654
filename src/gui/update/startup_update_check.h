// The start-up update question without a wait: window creation answers it at once (see
// QtUpdateTransport::DeferNetworkControl), and once the main window shows the server is
// asked and its answer reaches the update model. Used by the shell.
#pragma once

#include <functional>

#include "app/update_model.h"
#include "update/qt_update_transport.h"

namespace talvero::gui {

// Asks the deferred control address now; the answer goes to `model.Checked` and then
// `mirror` runs (the shell shows menu_u). False when window creation asked nothing of the
// network (a local control file was read there and then).
bool AskDeferredUpdateCheck(QtUpdateTransport& transport, UpdateModel& model,
                            std::function<void()> mirror);

}  // namespace talvero::gui
