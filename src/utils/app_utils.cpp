/*
 * Answers questions about the device class and offers small text, random and focus helpers. The
 * class is derived from the window size at each call, and the phone, tablet and staff tests all
 * rest on getDeviceType(), so their answers change together when the window is resized.
 */
#include "utils/app_utils.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <cmath>
#include <stdexcept>

#include "constants/data_constants.h"
#include "main/build_info.h"
#include "utils/display_extension.h"

namespace {

constexpr double kTabletShortestSide = 550.0;

}  // namespace

DeviceType AppUtils::getDeviceType() {
    const QSizeF size = DisplayExtension::screenSizePhysical();
    // A 1024 x 600 window has a shortest side of 600 and is a tablet; 800 x 540 is a phone.
    const double shortest = std::min(size.width(), size.height());
    // No size to measure counts as a tablet, as a size that is not a number would.
    if (size.isEmpty() || std::isnan(shortest) || shortest >= kTabletShortestSide) {
        return DeviceType::Tablet;
    }
    return DeviceType::Phone;
}

bool AppUtils::isTablet() {
    return getDeviceType() == DeviceType::Tablet;
}

bool AppUtils::isMobile() {
    return getDeviceType() == DeviceType::Phone;
}

bool AppUtils::isStaffSide() {
    return DataConstants::role == QStringLiteral("Staff") && isMobile();
}

QCoro::Task<QString> AppUtils::getVersion() {
    co_return build_info::version();
}

QString AppUtils::convertIntToHour(int minutes) {
    const int hours = minutes / 60;
    // For 135 minutes, hours is 2 and rest is 15, giving "2 hrs 15 mins"; 120 gives "2 hrs " with
    // its trailing blank.
    const int rest = (minutes % 60 + 60) % 60;
    const QString restText = QString::number(rest) + QStringLiteral(" mins");
    if (hours == 0) {
        return restText;
    }
    QString text =
        QString::number(hours) + (hours == 1 ? QStringLiteral(" hr ") : QStringLiteral(" hrs "));
    if (rest != 0) {
        text += restText;
    }
    return text;
}

int AppUtils::randomNumber(int max) {
    // The upper bound is exclusive, so a max of 1 can give only 0, and 0 would leave no value to
    // return.
    if (max <= 0) {
        throw std::invalid_argument("randomNumber needs a positive max");
    }
    QRandomGenerator generator = QRandomGenerator::securelySeeded();
    return static_cast<int>(generator.bounded(max));
}

void AppUtils::unfocus() {
    if (auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::focusWindow())) {
        QQuickItem* focused = window->activeFocusItem();
        // The content item is the window's own root, not a field, so its focus is left alone.
        if (focused && focused != window->contentItem()) {
            focused->setFocus(false);
        }
    }
    if (QInputMethod* input = QGuiApplication::inputMethod()) {
        input->hide();
    }
}
