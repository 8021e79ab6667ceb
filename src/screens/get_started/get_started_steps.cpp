/*
 * Gives the text shown for each step of the setup guide, with one overload per group's enum. The
 * overloads share one name so that template code can call stepText for whichever step type it
 * holds.
 */
#include "screens/get_started/get_started_steps.h"

// The switch has no default, which lets a compiler warn when a new step is added without a text.
QString stepText(BasicAccountSetup step) {
    switch (step) {
        case BasicAccountSetup::enterYourBusinessInfo:
            return QStringLiteral("Enter your business info");
        case BasicAccountSetup::setupBusinessHour:
            return QStringLiteral("Setup business hours");
        case BasicAccountSetup::publishYourSite:
            return QStringLiteral("Publish your site");
    }
    // Reached only by a value that is no enumerator; the row text is then a null QString.
    return {};
}

QString stepText(ServiceSetup step) {
    switch (step) {
        case ServiceSetup::createCategoriesForService:
            return QStringLiteral("Create categories for service");
        case ServiceSetup::addYourServices:
            return QStringLiteral("Add your services");
    }
    return {};
}

QString stepText(StaffMemberSetup step) {
    switch (step) {
        case StaffMemberSetup::addYourStaff:
            return QStringLiteral("Add your staff members");
        case StaffMemberSetup::addWorkHourYouStaff:
            return QStringLiteral("Add work hours you staff members");
        case StaffMemberSetup::assignServiceToStaff:
            return QStringLiteral("Assign services to staff members");
    }
    return {};
}

QString stepText(DateTransfer step) {
    switch (step) {
        case DateTransfer::makeUsACall:
            return QStringLiteral("Make us a call: ");
    }
    return {};
}
