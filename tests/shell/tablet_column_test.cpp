#include <gtest/gtest.h>

#include <QQuickItem>

#include "core/di/get_it.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "support/page_fixture.h"
#include "support/wait_until.h"

namespace {

class TabletColumn : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        getIt().get<SharedPrefManager>()->setString(PrefKeys::shopId,
                                                    QStringLiteral("shop-demo-1"));
    }
};

// On a 1280-wide tablet a list keeps to the forms' centred column of at most 720 (plus the
// rows' own margins), so a row's far end lies near its start; on a phone it takes the width.
TEST_F(TabletColumn, ListsKeepToTheCentredColumnOnATabletAndTheWholeWidthOnAPhone) {
    const struct {
        const char* route;
        const char* content;
    } pages[] = {
        {"/activities", "notificationList"},
        {"/campaignMarketing", "campaignSearch"},
        {"/choose_customer", "chooseCustomerList"},
    };
    for (const auto& page : pages) {
        for (const int width : {1280, 390}) {
            SCOPED_TRACE(std::string(page.route) + " at " + std::to_string(width));
            ASSERT_TRUE(openPage(QString::fromLatin1(page.route), {},
                                 QSize(width, width > 600 ? 800 : 844)));
            QQuickItem* content = nullptr;
            ASSERT_TRUE(waitUntil([&] {
                content = find(QString::fromLatin1(page.content));
                return content != nullptr && content->width() > 0;
            }));
            const QRectF box =
                content->mapRectToScene(QRectF(0, 0, content->width(), content->height()));
            EXPECT_NEAR(box.center().x(), width / 2.0, 1);
            if (width > 600) {
                EXPECT_LE(box.width(), 720);
            } else {
                EXPECT_GE(box.width(), width - 32);
            }
        }
    }
}

}  // namespace
