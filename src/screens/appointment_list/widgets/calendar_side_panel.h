#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "screens/appointment_list/cubits/modify_apt_cubit.h"

class AppointmentPreviewCubit;
class RoutePage;

// What the tablet's side panel shows for a selection state, and the key under which a
// shown page is kept (another key builds a fresh page).
struct SidePanelContent {
    enum class Kind { None, Checkout, CreateForm, EditForm, BlockForm, Detail };
    Kind kind = Kind::None;
    QString key;

    friend bool operator==(const SidePanelContent&, const SidePanelContent&) = default;
};
SidePanelContent sidePanelContent(const ModifyAptState& state);

// The calendar's 350-wide side panel: follows the selection holder, builds the page and
// its holder for each content (the booking form's holder is made here), and links a new
// booking's chosen services to the preview on the day grid.
class CalendarSidePanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RoutePage* page READ page NOTIFY pageChanged)
    Q_PROPERTY(QString contentKey READ contentKey NOTIFY pageChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY pageChanged)
    // The panel's name as a region of the screen, for assistive technology.
    Q_PROPERTY(QString regionName READ regionName NOTIFY pageChanged)
public:
    static constexpr qreal kWidth = 350;

    explicit CalendarSidePanel(QObject* parent = nullptr);
    ~CalendarSidePanel() override;

    // The selection and preview holders of the calendar tab (not owned).
    void attach(ModifyAptCubit* modify, AppointmentPreviewCubit* preview);
    // Clears the range picked on the day grid (the grid's range holder).
    void setClearPickedRange(std::function<void()> clear);
    // The calendar's appointments of the same customer as an appointment (the list the
    // detail shows among its extra services).
    using CustomerAppointments = std::function<QList<AppointmentModel>(const AppointmentModel&)>;
    void setCustomerAppointments(CustomerAppointments lookup);

    RoutePage* page() const { return m_page.get(); }
    QString contentKey() const { return m_content.key; }
    bool shown() const { return m_content.kind != SidePanelContent::Kind::None; }
    QString regionName() const;
    const SidePanelContent& content() const { return m_content; }

Q_SIGNALS:
    void pageChanged();

private:
    void follow();
    std::unique_ptr<RoutePage> build(const ModifyAptState& state, const SidePanelContent& content);
    void linkPreview(QObject* form);

    QPointer<ModifyAptCubit> m_modify;
    QPointer<AppointmentPreviewCubit> m_preview;
    std::function<void()> m_clearPickedRange;
    CustomerAppointments m_customerAppointments;
    SidePanelContent m_content;
    std::unique_ptr<RoutePage> m_page;
    int m_serial = 0;
};
