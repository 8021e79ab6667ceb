import QtQuick
import Qt.labs.lottieqt

// A Lottie animation that plays in a loop as soon as its source is in. A file of its own,
// made through a Loader by the views that show one, so that the Lottie module loads with
// the first animation shown rather than with every view that may show one.
LottieAnimation {
    loops: LottieAnimation.Infinite
    autoPlay: true
}
