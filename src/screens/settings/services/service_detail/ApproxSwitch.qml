import QtQuick
import Plumeo

// The "Approx" switch of the service form.
Row {
    id: root
    property ServiceDetailCubit holder: null
    spacing: 8

    AppSwitchButton {
        objectName: "approxSwitch"
        width: 50
        value: root.holder ? root.holder.showApproximate : false
        onChanged: (value) => root.holder.onChangeShowApprox(value)
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: "Approx"
        font: AppTextStyles.poppinsW500(14)
    }
}
