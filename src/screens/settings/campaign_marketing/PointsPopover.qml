import QtQuick
import Plumeo

// The points filter: more than N points.
NumberFilterPopover {
    objectName: "pointsPopover"
    fieldName: "pointsField"
    before: "More than"
    after: "Points"
    onDone: (text) => cubit.donePoints(text)
}
