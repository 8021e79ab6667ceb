/*
 * Turns audit change lines into coloured text rows for drawing. rows() is the QML entry: it
 * unpacks the variant into a typed list, passes it through activityDiffRows(), and repacks each
 * row as a map. activityDiffRows() picks wording, colour and icon by the line's type, and leaves
 * the shared added/removed wording to itemOrLabelText().
 */
#include "components/activity_diff/activity_diff_rows.h"

#include "components/theme/theme.h"

#include <QVariantMap>

namespace {

const QColor kGreen = QColor::fromRgba(theme::rgb::diffAdded);
const QColor kRed = QColor::fromRgba(theme::rgb::diffRemoved);
const QColor kBlue = QColor::fromRgba(theme::rgb::diffChanged);
const QColor kGrey = QColor::fromRgba(theme::rgb::diffInfo);

const QString kAddedIcon = QStringLiteral("assets/icons/ic_plus_circle.svg");
const QString kRemovedIcon = QStringLiteral("assets/icons/ic_circle_minus.svg");
const QString kChangedIcon = QStringLiteral("assets/icons/ic_arrows_left_right.svg");
const QString kInfoIcon = QStringLiteral("assets/icons/ic_info_circle.svg");

// An item line: "Added <service> - <n> mins with <staff>"; a labelled line:
// "<label>: <value>".
QString itemOrLabelText(const QString& word, const ActivityDiff& diff) {
    // A label takes precedence: once it is set, the product, time and provider are ignored. A
    // label "Note" with the value "VIP" gives "Note: VIP".
    if (diff.label) {
        return *diff.label + QStringLiteral(": ") + diff.value.value_or(QString());
    }
    QString text = word + diff.productName.value_or(QString());
    // Tests for presence, not for a positive number, so a stored 0 still shows " - 0 mins". With
    // 30 minutes, product "Cut" and provider "Ana", the added line reads "Added Cut - 30 mins with
    // Ana".
    if (diff.productTime) {
        text +=
            QStringLiteral(" - ") + QString::number(*diff.productTime) + QStringLiteral(" mins");
    }
    return text + QStringLiteral(" with ") + diff.providerName.value_or(QString());
}

}  // namespace

QList<ActivityDiffRow> activityDiffRows(const QList<ActivityDiff>& diffs) {
    QList<ActivityDiffRow> rows;
    for (const ActivityDiff& diff : diffs) {
        switch (diff.type) {
            case ActivityDiffType::added:
                rows.append({itemOrLabelText(QStringLiteral("Added "), diff), kGreen, kAddedIcon});
                break;
            case ActivityDiffType::removed:
                rows.append(
                    {itemOrLabelText(QStringLiteral("Removed "), diff), kRed, kRemovedIcon});
                break;
            case ActivityDiffType::changed:
                // One line can yield several rows or none: two fields give two rows, and a missing
                // field list counts as empty. Row indexes therefore need not match the indexes in
                // diffs.
                for (const ActivityDiffField& field :
                     diff.fields.value_or(QList<ActivityDiffField>())) {
                    rows.append({QStringLiteral("Changed ") + field.label + QStringLiteral(": ") +
                                     field.before + QStringLiteral(" → ") + field.after,
                                 kBlue, kChangedIcon});
                }
                break;
            case ActivityDiffType::info:
                rows.append({diff.label.value_or(QString()), kGrey, kInfoIcon});
                break;
        }
    }
    return rows;
}

QVariantList ActivityDiffRows::rows(const QVariant& diffs) {
    QList<ActivityDiff> list;
    // The exact type check keeps variants that are merely convertible out of this branch; they are
    // handled item by item below.
    if (diffs.canConvert<QList<ActivityDiff>>() &&
        diffs.metaType() == QMetaType::fromType<QList<ActivityDiff>>()) {
        list = diffs.value<QList<ActivityDiff>>();
    } else {
        const QVariantList items = diffs.toList();
        for (const QVariant& item : items) {
            // Items of another type are skipped, and a variant that is no list gives an empty list
            // and so no rows.
            if (item.metaType() == QMetaType::fromType<ActivityDiff>()) {
                list.append(item.value<ActivityDiff>());
            }
        }
    }
    // ActivityDiffRow has no properties that QML could read, so each row becomes a map whose keys
    // the view looks up by name.
    QVariantList out;
    for (const ActivityDiffRow& row : activityDiffRows(list)) {
        out.append(QVariantMap{{QStringLiteral("text"), row.text},
                               {QStringLiteral("color"), row.color},
                               {QStringLiteral("icon"), row.icon}});
    }
    return out;
}
