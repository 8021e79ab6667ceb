import QtQuick
import Plumeo

// The navigator's pages, one on top of another; only the top one shows, and only the top
// one is in the accessibility tree. Each page is made from its route's component with the
// route as its "route" property.
ShownPagesStack {
    id: stack
    Accessible.role: Accessible.Pane

    property var pages: []
    readonly property int depth: pages.length

    // Escape presses the top page's back control; the first page has no way out, but may
    // close what it has open itself (its own handleEscape()).
    function handleEscape() {
        const top = pages.length > 0 ? pages[pages.length - 1] : null
        if (pages.length > 1)
            return EscapeKey.pressClose(top)
        return top !== null && typeof top.handleEscape === "function" && top.handleEscape()
    }

    function make(url, route) {
        const component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.warn("page could not be made:", url, component.errorString())
            return null
        }
        const page = component.createObject(stack, { route: route, width: stack.width, height: stack.height })
        // The focus goes into the page on show and back to its opener when it closes.
        if (page)
            handOver.createObject(page, { namesPage: true })
        return page
    }

    Component {
        id: handOver
        FocusHandOver {}
    }

    function show() {
        for (let i = 0; i < pages.length; ++i)
            pages[i].visible = i === pages.length - 1
    }

    function push(url, route) {
        const page = make(url, route)
        if (page) {
            page.anchors.fill = stack
            pages = pages.concat([page])
            show()
        }
    }

    function pop() {
        if (pages.length === 0)
            return
        const top = pages[pages.length - 1]
        pages = pages.slice(0, pages.length - 1)
        // Hidden at once: its deletion waits for the event loop, and until then a shown
        // page would stay in the Tab chain and the accessibility tree.
        top.visible = false
        top.destroy()
        show()
    }

    function replace(url, route) {
        pop()
        push(url, route)
    }

    function clear() {
        while (pages.length > 0)
            pop()
    }
}
