import QtQuick
import Plumeo

// The blocked-time form over the booking form in the side panel.
CreateBlockTimeScreen {
    id: root
    objectName: "createBlockTimeInForm"
    property CreateAppointmentCubit form: null
    controller: form ? form.blockTimeController() : null
}
