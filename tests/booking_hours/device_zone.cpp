#include <gtest/gtest.h>

#include <QByteArray>
#include <ctime>

namespace {

// The process runs in a zone other than the demo shop's, so that device-local and shop
// times never agree by accident.
class DeviceZone : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("TZ", "Asia/Kolkata");
        tzset();
    }
};

const auto* const kDeviceZone = ::testing::AddGlobalTestEnvironment(new DeviceZone);

}  // namespace
