#pragma once

#include <QString>

// The steps of the setup guide, by group, with the text each row shows.
enum class BasicAccountSetup { enterYourBusinessInfo, setupBusinessHour, publishYourSite };
enum class ServiceSetup { createCategoriesForService, addYourServices };
enum class StaffMemberSetup { addYourStaff, addWorkHourYouStaff, assignServiceToStaff };
enum class DateTransfer { makeUsACall };

QString stepText(BasicAccountSetup step);
QString stepText(ServiceSetup step);
QString stepText(StaffMemberSetup step);
QString stepText(DateTransfer step);
