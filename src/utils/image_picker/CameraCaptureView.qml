import QtQuick
import QtMultimedia
import Plumeo

// The camera's live picture with a shutter, opened through the dialog host: closes its
// request with the taken file's path, or with none when cancelled or when no camera is
// there (it says so first).
Rectangle {
    id: root
    objectName: "cameraCaptureView"

    property var request: null

    implicitWidth: Window.width
    implicitHeight: Window.height
    color: Theme.fillInverse

    CameraCapture { id: capture }
    MediaDevices { id: devices }
    readonly property bool hasCamera: devices.videoInputs.length > 0
    readonly property int rearIndex: capture.rearCameraIndex(devices.videoInputs)

    Text {
        objectName: "cameraCaptureNone"
        visible: !root.hasCamera
        anchors.centerIn: parent
        color: Theme.onAccent
        text: "No camera found."
        font: AppTextStyles.poppinsW500(16)
    }

    Timer {
        running: !root.hasCamera && root.request !== null
        interval: 1500
        onTriggered: root.request.close()
    }

    Loader {
        anchors.fill: parent
        active: root.hasCamera
        sourceComponent: Item {
            CaptureSession {
                camera: Camera {
                    cameraDevice: root.rearIndex >= 0 ? devices.videoInputs[root.rearIndex]
                                                 : devices.defaultVideoInput
                    active: true
                }
                imageCapture: ImageCapture {
                    id: shot
                    onImageSaved: (requestId, path) => {
                        if (root.request) root.request.close(capture.keep(path))
                    }
                    onErrorOccurred: if (root.request) root.request.close()
                }
                videoOutput: preview
            }

            VideoOutput {
                id: preview
                anchors.fill: parent
            }

            // The shutter.
            Rectangle {
                objectName: "cameraCaptureShutter"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 32
                width: 72
                height: 72
                radius: 36
                color: Theme.surface
                border.width: 4
                border.color: Theme.outline
                opacity: shot.readyForCapture ? 1 : 0.5
                Accessible.role: Accessible.Button
                Accessible.name: "Take picture"
                TapHandler {
                    enabled: shot.readyForCapture
                    onTapped: shot.captureToFile(capture.newPicturePath())
                }
            }
        }
    }

    // The close control.
    Rectangle {
        objectName: "cameraCaptureClose"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 16
        width: 32
        height: 32
        radius: 16
        color: Theme.fillLight
        Accessible.role: Accessible.Button
        Accessible.name: "Close"
        AppImage {
            anchors.centerIn: parent
            asset: "assets/icons/ic_close.svg"
            imageWidth: 16
            imageHeight: 16
            tint: Theme.icon
        }
        TapHandler { onTapped: if (root.request) root.request.close() }
    }
}
