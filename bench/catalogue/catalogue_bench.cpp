// Prints how long the catalogue takes to group 50 categories of 20 services (plus the
// services listed in none) and lay out its rows, compared with copying the same records.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "screens/settings/services/catalogue/catalogue_grouping.h"
#include "screens/settings/services/catalogue/catalogue_rows.h"

namespace {

// Builds one fixed data set in memory, then times two pieces of work on it in every round: a plain
// copy of the records, and the grouping followed by the row layout. Both read the same const
// answers, so rounds differ only in timing. Each side's times are reduced to a median, and the
// printed ratio divides the grouping median by the copying one.
constexpr int kCategories = 50;
constexpr int kPerCategory = 20;
constexpr int kLoose = 40;
constexpr int kRounds = 50;

// The position repeats every kPerCategory services, so it matches the slot within a category:
// service 45 is in category 2 at position 5.
QJsonObject service(int i) {
    return QJsonObject{
        {QStringLiteral("id"), QStringLiteral("svc-%1").arg(i)},
        {QStringLiteral("name"), QStringLiteral("Service %1").arg(i)},
        {QStringLiteral("time"), 45},
        {QStringLiteral("description"), QStringLiteral("Shaping, cuticle care and polish")},
        {QStringLiteral("productPosition"), i % kPerCategory},
        {QStringLiteral("metadata"), QJsonObject{{QStringLiteral("cost"), 35.5}}},
    };
}

// The two decoded answers: the categories with their services, and every service.
struct Answers {
    QList<ServiceCategoryDTO> categories;
    QList<ServiceModel> services;
};

Answers decodedAnswers() {
    Answers a;
    // Runs on across all categories and the loose services, so no id repeats: categories take 0 to
    // 999, the loose ones 1000 to 1039.
    int next = 0;
    for (int c = 0; c < kCategories; ++c) {
        QJsonArray products;
        for (int s = 0; s < kPerCategory; ++s) {
            const QJsonObject json = service(next++);
            products.append(json);
            // The same JSON goes into both answers, so a category's product and its entry in the
            // full list carry the same id.
            a.services.append(ServiceModel::fromJson(json));
        }
        a.categories.append(ServiceCategoryDTO::fromJson(QJsonObject{
            {QStringLiteral("id"), QStringLiteral("cat-%1").arg(c)},
            {QStringLiteral("name"), QStringLiteral("Category %1").arg(c)},
            {QStringLiteral("products"), products},
        }));
    }
    for (int i = 0; i < kLoose; ++i) {
        a.services.append(ServiceModel::fromJson(service(next++)));
    }
    return a;
}

// Takes a copy, so sorting leaves the caller's order alone. The vector must not be empty; with an
// even count this picks the upper middle value, index 25 of 50.
double medianMs(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const Answers answers = decodedAnswers();

    std::vector<double> bare;
    std::vector<double> grouped;
    // Collects the result sizes and decides the exit code, so the timed work has a visible use.
    qsizetype sink = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer t;
        t.start();
        // Baseline: copy every category and service record once, one row per record.
        QList<ServiceCategoryDTO> copies;
        QList<ServiceModel> serviceCopies;
        QList<int> rowCopies;
        for (const ServiceCategoryDTO& c : answers.categories) {
            copies.append(c);
            rowCopies.append(static_cast<int>(copies.size()));
        }
        for (const ServiceModel& s : answers.services) {
            serviceCopies.append(s);
            rowCopies.append(static_cast<int>(serviceCopies.size()));
        }
        sink += copies.size() + serviceCopies.size() + rowCopies.size();
        bare.push_back(t.nsecsElapsed() / 1e6);

        // Restarting leaves the copying out of the second time. The lists of both sides live until
        // the round ends, so freeing them is in neither figure.
        t.restart();
        const QList<ServiceCategoryDTO> groups =
            catalogue::groupCatalogue(answers.categories, answers.services);
        const QList<CatalogueRows::Row> rows = CatalogueRows::rowsOf(groups);
        sink += groups.size() + rows.size();
        grouped.push_back(t.nsecsElapsed() / 1e6);
    }
    const double bareMs = medianMs(bare);
    const double groupedMs = medianMs(grouped);
    std::printf("categories: %d x %d services, %d in no category, rounds: %d (medians)\n",
                kCategories, kPerCategory, kLoose, kRounds);
    std::printf("bare copying loop:           %8.3f ms\n", bareMs);
    std::printf("groups and rows:             %8.3f ms\n", groupedMs);
    // The target is only printed; a higher ratio does not change the exit code.
    std::printf("ratio: %.2f (target at most 3)\n", groupedMs / bareMs);
    return sink > 0 ? 0 : 1;
}
