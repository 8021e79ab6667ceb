/*
 * Sends copied text to a replaceable writer or, when none is set, to the system clipboard; without
 * a clipboard the text is dropped.
 */
#include "screens/settings/alias/app_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

AppClipboard::Writer& writer() {
    static AppClipboard::Writer current;
    return current;
}

}  // namespace

void AppClipboard::setText(const QString& text) {
    if (writer()) {
        writer()(text);
    } else if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(text);
    }
}

void AppClipboard::setWriter(Writer next) {
    writer() = std::move(next);
}
