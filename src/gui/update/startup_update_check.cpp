#include "update/startup_update_check.h"

#include <cstdio>
#include <exception>

#include "update/version.h"

namespace talvero::gui {

void AskUpdateAfterShow(QtUpdateTransport& transport, UpdateModel& model,
                        std::function<void()> mirror) {
    transport.FetchControlAsync(
        model.ControlUrl(),
        [&model, mirror = std::move(mirror)](const UpdateTransport::Reply& reply) {
            // Called from the event loop: nothing may leave it.
            try {
                model.Checked(EvaluateUpdateControl(reply, kProgramVersion));
                if (mirror) mirror();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "update check: %s\n", e.what());
            }
        });
}

}  // namespace talvero::gui
