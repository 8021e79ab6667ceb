#pragma once

#include <QList>

#include "screens/get_started/get_started_steps.h"

// The ticked steps of each group, in the order they were first tapped, without repeats.
struct GetStartedState {
    QList<BasicAccountSetup> selectAccountSetup;
    QList<ServiceSetup> selectServiceSetup;
    QList<StaffMemberSetup> selectStaffMemberSetup;
    QList<DateTransfer> selectDateTransfer;

    friend bool operator==(const GetStartedState&, const GetStartedState&) = default;
};
