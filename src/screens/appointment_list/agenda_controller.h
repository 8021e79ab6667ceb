#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <functional>
#include <optional>

#include "models/appointment/appointment_model.h"
#include "screens/appointment/widgets/appointment_card.h"

class AppointmentListCubit;
class DayOfCalendarCubit;
class ModifyAptCubit;

// What the agenda reads of its surroundings; tests pin these.
struct AgendaEnv {
    // Delay between the jump to the selected day and following the scroll.
    int followDelayMs = 100;
    // A uniform pick in [0, n).
    std::function<int(int)> random;
};

// The agenda: the selected day's week as seven day sections (a 50-high header, the day's
// cards, Sunday's trailing space), laid out here so that the view only places rows near
// its viewport and the section at the top is decided from geometry.
// Roles: kind ("header" or "card"), rowY, rowHeight, title (headers), section (0..6),
// aptId, selected, and the card's stripColor, bodyColor, serviceText, customerText,
// noteText, timeText, chip, noShow, blocked, providerText.
class AgendaController : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the calendar tab")
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY geometryChanged)
    Q_PROPERTY(int topIndex READ topIndex NOTIFY topChanged)
    Q_PROPERTY(QString pinnedTitle READ pinnedTitle NOTIFY topChanged)
    Q_PROPERTY(double pinnedOffset READ pinnedOffset NOTIFY topChanged)
    Q_PROPERTY(int pinnedSection READ pinnedSection NOTIFY topChanged)
    Q_PROPERTY(bool readOnly READ readOnly CONSTANT)
    // The view's first frame is drawn (or the wait for it ran out).
    Q_PROPERTY(bool drawn READ drawn NOTIFY drawnChanged)
public:
    static constexpr double kHeaderHeight = 50;
    static constexpr double kCardGap = 8;
    static constexpr double kPullTrigger = 80;
    // At the latest this long after a week is built, its days are reloaded.
    static constexpr int kLoadDelayMs = 100;
    // Once a week has shown, rows this far beyond the viewport are made ahead of a scroll.
    static constexpr double kRowMargin = 300;

    enum Role {
        Kind = Qt::UserRole + 1,
        RowY,
        RowHeight,
        Title,
        Section,
        AptId,
        Selected,
        // The card's look (AppointmentCard::LookRole) from here on.
        LookFirst
    };

    AgendaController(AppointmentListCubit& list, DayOfCalendarCubit& day, ModifyAptCubit& modify,
                     AgendaEnv env = {}, QObject* parent = nullptr);
    ~AgendaController() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Monday..Sunday of the date's week, each at the date's time of day.
    static QList<QDateTime> weekOf(const QDateTime& date);
    // The section title, as in "Monday, March 3".
    static QString titleOf(const QDateTime& date);
    // A card's height in the list.
    static double cardHeight(const AppointmentCard& look);
    // The same height read from the booking, without composing its look.
    static double cardHeight(const AppointmentModel& apt);

    const QList<QDateTime>& week() const { return m_week; }
    double contentHeight() const;
    int topIndex() const { return m_topIndex; }
    QString pinnedTitle() const;
    // The section whose header is pinned: the one under the viewport's top edge.
    int pinnedSection() const;
    double pinnedOffset() const;
    bool readOnly() const;
    bool following() const { return m_following; }
    bool drawn() const { return m_drawn; }
    // Top edge of a section.
    double sectionTop(int section) const;

    // The list's viewport (content pixels); while following, a new top section selects
    // its day with one heavy pulse.
    Q_INVOKABLE void setViewport(double contentY, double height);
    // The view's first frame is drawn: jump to the selected day.
    Q_INVOKABLE void start();
    // The week's reloads start after the window's next frame (so what is loaded shows
    // first), or after a short delay without a window.
    Q_INVOKABLE void loadAfterFrame(QQuickWindow* window);
    // A drag ended pulled down by this many pixels beyond the top: refreshes from 80 on.
    Q_INVOKABLE bool pullEnded(double overshoot);
    Q_INVOKABLE void tapBackground();
    Q_INVOKABLE void tapCard(const QString& aptId);
    Q_INVOKABLE void addInSection(int section);
    Q_INVOKABLE void addWithStaffPick();

Q_SIGNALS:
    // The content height changed (not the rows: those signal as a list model does).
    void geometryChanged();
    void topChanged();
    void drawnChanged();
    // The view should scroll so that this content y is at the top.
    void jumpRequested(double y);

private:
    struct Row {
        QString key;
        bool header = false;
        int section = 0;
        double y = 0;
        double height = 0;
        // The booking's place in its day's list; its look is composed once the row nears
        // the viewport.
        int aptIndex = -1;
        bool hasLook = false;
        AppointmentCard look;
        QString aptId;
        friend bool operator==(const Row& a, const Row& b) {
            return a.key == b.key && a.y == b.y && a.height == b.height &&
                   a.look.serviceRows == b.look.serviceRows &&
                   a.look.customerText == b.look.customerText &&
                   a.look.timeText == b.look.timeText && a.look.noteText == b.look.noteText &&
                   a.look.bodyColor == b.look.bodyColor && a.look.noShow == b.look.noShow &&
                   a.look.providerText == b.look.providerText;
        }
    };

    void buildWeek(const QDateTime& around);
    void onDay();
    void onList();
    // Places every row of the week; `placeRows` also refreshes the rows near the viewport.
    void layout(bool placeRows = true);
    // The section of the selected day, and where the list jumps to show it.
    int selectedSection() const;
    double jumpTarget(int section) const;
    // The loads of the week's days, started once the first frame is drawn.
    void startLoads();
    void updateVisible();
    void followTop();
    std::optional<AppointmentModel> findApt(const QString& aptId) const;

    AppointmentListCubit& m_list;
    DayOfCalendarCubit& m_day;
    ModifyAptCubit& m_modify;
    AgendaEnv m_env;
    QList<QDateTime> m_week;
    QList<Row> m_all;
    QList<double> m_sectionTops;  // 8 entries: tops and the end
    double m_rowsEnd = 0;         // the end of Sunday's rows, before its trailing space
    bool m_loadsPending = false;
    bool m_drawn = false;
    // Rows this far beyond the viewport exist too; none before a new week's first frame,
    // so that frame makes only the rows it shows.
    double m_rowMargin = 0;
    QList<Row> m_visible;
    QList<QList<AppointmentModel>> m_days;
    QString m_selectedId;
    double m_viewY = 0;
    double m_viewHeight = 800;
    int m_topIndex = 0;
    bool m_following = false;
    QTimer m_followTimer;
    QTimer m_loadTimer;
    QPointer<QQuickWindow> m_window;
    QMap<QString, QList<AppointmentModel>> m_lastDays;
};
