#include <gtest/gtest.h>

#include <QByteArray>
#include <ctime>

namespace {

// The machine runs in Tokyo, fourteen or fifteen hours ahead of the demo shop in Chicago:
// from 10:00 in the shop the machine's own date is already tomorrow.
class DeviceZone : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("TZ", "Asia/Tokyo");
        tzset();
    }
};

const auto* const kDeviceZone = ::testing::AddGlobalTestEnvironment(new DeviceZone);

}  // namespace
