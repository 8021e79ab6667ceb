// Prints how long the customer list takes to take in 20 pages of 50 customers and to be
// scrolled end to end with a search highlighted, against the same model shown as plain
// text rows, on a phone-sized offscreen window. Both lists reuse their rows, as the
// customer list does.
#include <QGuiApplication>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>

#include "common/list_frames.h"
#include "screens/settings/customer/customer_cubit.h"
#include "screens/settings/customer/customer_list_model.h"

Q_IMPORT_QML_PLUGIN(PlumeoPlugin)

namespace {

constexpr int kPages = 20;
constexpr int kRounds = 5;

const QByteArray kRealRows = R"(
import QtQuick
import Plumeo
Window {
    width: 390; height: 844; visible: true
    ListView {
        objectName: "list"; anchors.fill: parent; clip: true; model: rows; reuseItems: true
        delegate: CustomerRow { width: ListView.view.width; query: "55" }
    }
})";

// The same rows as plain text: the two lines in the list's fonts, nothing else.
const QByteArray kPlainRows = R"(
import QtQuick
import Plumeo
Window {
    width: 390; height: 844; visible: true
    ListView {
        objectName: "list"; anchors.fill: parent; clip: true; model: rows; reuseItems: true
        delegate: Column {
            required property string name
            required property string phone
            width: ListView.view.width; height: 68
            Text { text: name; font: AppTextStyles.poppinsW400(15) }
            Text { text: phone; font: AppTextStyles.poppinsW400(13) }
        }
    }
})";

QList<CustomerModel> customers(int count) {
    QList<CustomerModel> list;
    for (int i = 0; i < count; ++i) {
        CustomerModel c;
        c.id = QStringLiteral("cust-%1").arg(i);
        c.firstName = QStringLiteral("Customer %1").arg(i);
        c.phoneNumber = QStringLiteral("555%1").arg(1000000 + i);
        list.append(c);
    }
    return list;
}

struct Figures {
    double pagesMs = 0;
    double scrollMs = 0;
    int frames = 0;
};

// Appends the pages one at a time (a frame after each), then scrolls to the end.
Figures run(const QByteArray& qml, const QList<CustomerModel>& all) {
    CustomerCubit cubit;
    CustomerListModel rows;
    rows.setCubit(&cubit);
    bench::ListWindow window(qml, {{QStringLiteral("rows"), &rows}});
    if (!window.ok()) {
        std::fprintf(stderr, "the list window did not load\n");
        std::exit(1);
    }
    window.frame();
    Figures f;
    for (int page = 1; page <= kPages; ++page) {
        CustomerState state;
        state.isLoading = false;
        state.isFinished = page == kPages;
        state.customers = all.mid(0, page * CustomerCubit::kPageSize);
        cubit.emit(state);
        f.pagesMs += window.frame();
    }
    const auto [ms, frames] = window.scrollToEnd();
    f.scrollMs = ms;
    f.frames = frames;
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    bench::useOffscreen();
    QGuiApplication app(argc, argv);
    const QTemporaryDir home;
    if (!bench::initServices(home)) {
        return 1;
    }
    const QList<CustomerModel> all = customers(kPages * CustomerCubit::kPageSize);

    std::vector<double> realPages, realScroll, plainPages, plainScroll;
    int frames = 0;
    run(kRealRows, all);  // warm-up: fonts, icons, compiled QML
    run(kPlainRows, all);
    for (int round = 0; round < kRounds; ++round) {
        const Figures real = run(kRealRows, all);
        const Figures plain = run(kPlainRows, all);
        realPages.push_back(real.pagesMs);
        realScroll.push_back(real.scrollMs);
        plainPages.push_back(plain.pagesMs);
        plainScroll.push_back(plain.scrollMs);
        frames = real.frames;
    }
    const double real = bench::medianMs(realPages) + bench::medianMs(realScroll);
    const double plain = bench::medianMs(plainPages) + bench::medianMs(plainScroll);
    std::printf("customers: %d pages of %d, scrolled end to end in %d frames, 390x844, "
                "%d rounds (medians)\n",
                kPages, CustomerCubit::kPageSize, frames, kRounds);
    std::printf("plain text rows:    pages %8.1f ms  scroll %8.1f ms\n",
                bench::medianMs(plainPages), bench::medianMs(plainScroll));
    std::printf("customer rows:      pages %8.1f ms  scroll %8.1f ms\n",
                bench::medianMs(realPages), bench::medianMs(realScroll));
    std::printf("ratio: %.2f (target at most 2)\n", real / plain);
    bench::finish(0);
}
