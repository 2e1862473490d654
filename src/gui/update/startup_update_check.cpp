#include "update/startup_update_check.h"

#include <cstdio>
#include <exception>

namespace talvero::gui {

void AskUpdateAfterShow(QtUpdateTransport& transport, UpdateModel& model,
                        std::function<void()> mirror) {
    // The transport asks nothing over plain http; the model refuses such an address.
    transport.FetchControlAsync(
        model.ControlUrl(),
        [&model, mirror = std::move(mirror)](const UpdateTransport::Reply& reply) {
            // Called from the event loop: nothing may leave it.
            try {
                model.Checked(model.Evaluate(reply), /*showRefusal=*/true);
                if (mirror) mirror();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "update check: %s\n", e.what());
            }
        });
}

}  // namespace talvero::gui
