pragma Singleton
import QtQuick

// The application's text styles. Each routine gives the font; the colour of a style is
// set beside it by the caller (black unless the style's user says otherwise).
QtObject {
    function poppinsW300(size) {
        // Italic at normal weight, as the design uses it.
        return Qt.font({ family: "Poppins", weight: Font.Normal, italic: true,
                         pixelSize: size === undefined ? 14 : size })
    }
    function poppinsW400(size) {
        return Qt.font({ family: "Poppins", weight: Font.Normal, pixelSize: size === undefined ? 14 : size })
    }
    function poppinsW500(size) {
        return Qt.font({ family: "Poppins", weight: Font.Medium, pixelSize: size === undefined ? 14 : size })
    }
    function poppinsW600(size) {
        return Qt.font({ family: "Poppins", weight: Font.DemiBold, pixelSize: size === undefined ? 14 : size })
    }
    function poppinsW700(size) {
        return Qt.font({ family: "Poppins", weight: Font.Bold, pixelSize: size })
    }
    function montserratW500(size) {
        return Qt.font({ family: "Montserrat", weight: Font.Medium, pixelSize: size === undefined ? 14 : size })
    }
    function beW500() {
        return Qt.font({ family: "Be Vietnam Pro", weight: Font.Medium, pixelSize: 14 })
    }
}
