// The program's settings on Linux: one UTF-8 file in the user's configuration
// folder, $XDG_CONFIG_HOME (else ~/.config)/kavelo/<program>.conf.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include "native_window.h"

namespace kavelo::platform {
namespace {

QString settings_folder() {
    // A relative $XDG_CONFIG_HOME counts as unset, as the desktop's own tools
    // take it.
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString base =
        !xdg.isEmpty() && QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + "/.config";
    return base + "/kavelo";
}

QString settings_path(std::string_view program) {
    return settings_folder() + '/' +
           QString::fromUtf8(program.data(), static_cast<qsizetype>(program.size())) + ".conf";
}

}  // namespace

std::optional<std::string> load_settings(std::string_view program) {
    QFile file(settings_path(program));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes.toStdString();
}

bool store_settings(std::string_view program, const std::string& text) {
    if (!QDir().mkpath(settings_folder())) return false;
    // QSaveFile writes a temporary file beside it and renames it into place,
    // so a failed write leaves the old settings whole.
    QSaveFile file(settings_path(program));
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace kavelo::platform
