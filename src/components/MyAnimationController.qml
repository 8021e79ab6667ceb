import QtQml

// Opens and closes the MyAnimationContainer it is attached to (the container attaches
// itself when it is built).
QtObject {
    property var target: null

    function expand() {
        if (target && !target.expanded)
            target.expanded = true
    }
    function collapse() {
        if (target && target.expanded)
            target.expanded = false
    }
}
