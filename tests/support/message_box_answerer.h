// Answers every message box as soon as it is shown, with a mouse click on its
// OK button, and keeps what each one said. It watches the whole application,
// so a box opened inside a handler's nested event loop is answered there,
// without polling.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

namespace kavelo::test {

class MessageBoxAnswerer : public QObject {
  public:
    struct Seen {
        QString title;
        QString text;
        bool has_ok = false;
        int buttons = 0;
    };

    // `on_show` runs as each box appears, before it is answered (a fatal
    // fault's report ends the process once answered).
    explicit MessageBoxAnswerer(std::function<void(const Seen&)> on_show = {});
    ~MessageBoxAnswerer() override;
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer(MessageBoxAnswerer&&) = delete;
    MessageBoxAnswerer& operator=(MessageBoxAnswerer&&) = delete;

    // The boxes shown since the last take_seen(), oldest first.
    [[nodiscard]] const std::vector<Seen>& seen() const { return seen_; }
    std::vector<Seen> take_seen();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void(const Seen&)> on_show_;
    std::vector<Seen> seen_;
};

}  // namespace kavelo::test
