#include "map/qt_map_timer.h"

namespace talvero::gui {

QtMapTimer::QtMapTimer() {
    timer_.setInterval(IdleMapTimer::kFormInterval);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        if (tick_) tick_();
    });
}

void QtMapTimer::SetEnabled(bool enabled) {
    if (enabled == timer_.isActive()) return;
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}

void QtMapTimer::SetInterval(int milliseconds) {
    // Setting the interval of a running QTimer starts it over: only on a change.
    if (milliseconds != timer_.interval()) timer_.setInterval(milliseconds);
}

}  // namespace talvero::gui
