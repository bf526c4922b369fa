// The system clipboard on Qt: the window's GBK text as the desktop's Unicode text.
#include <QClipboard>
#include <QGuiApplication>

#include "gbk.h"
#include "native_window.h"

namespace kavelo::platform {

bool copy_text(const Text& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) return false;
    // The line ends stay CR LF as the text has them: the code is pasted into
    // Windows editors and compilers.
    const QString unicode = from_gbk(text);
    clipboard->setText(unicode, QClipboard::Clipboard);
    // Qt reports no refusal; what the clipboard holds afterwards tells.
    return clipboard->text(QClipboard::Clipboard) == unicode;
}

}  // namespace kavelo::platform
