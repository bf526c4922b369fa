// Saving on Qt: the desktop's modal save dialog; files are no downloads here.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "gbk.h"
#include "native_window.h"

namespace kavelo::platform {
namespace {

// The folder the user last saved into, for this run only.
QString& last_folder() {
    static QString folder = QDir::homePath();
    return folder;
}

}  // namespace

bool saves_by_download() { return false; }

std::optional<std::string> choose_save_path(const Text& title, const std::string& file_name) {
    const QString proposed = QDir(last_folder()).filePath(QString::fromStdString(file_name));
    const QString chosen =
        QFileDialog::getSaveFileName(QApplication::activeWindow(), from_gbk(title), proposed);
    if (chosen.isEmpty()) return std::nullopt;
    last_folder() = QFileInfo(chosen).absolutePath();
    return chosen.toStdString();
}

bool offer_download(const std::string& /*file_name*/, const std::string& /*bytes*/) {
    return false;
}

}  // namespace kavelo::platform
