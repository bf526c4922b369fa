#include "xp_look.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>
#include <QThread>

#include "xp_style.h"

namespace kavelo {
namespace {

// What the look replaced. QApplication::setStyle deletes the replaced style only when qApp
// is its parent, so the replaced style is parked under a child of qApp: it survives while
// the look is on and still dies with the application.
struct Replaced {
    QPointer<QObject> keeper;
    QPointer<QStyle> style;
    QString name;  // to rebuild the style should something else have deleted it
    QPointer<XpStyle> look;
};

Replaced& replaced() {
    static Replaced r;
    return r;
}

// Qt posts the palette change of a style switch to the existing windows; delivering it now
// lets the switch be complete, face colour included, when set_xp_look returns.
void switch_style(QStyle* style) {
    QApplication::setStyle(style);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
}

void remember_current_style(QApplication& app) {
    Replaced& r = replaced();
    QStyle* current = QApplication::style();
    if (r.style != nullptr && r.style != current) {
        delete r.style;  // parked earlier, but no longer what we would go back to
    }
    if (r.keeper == nullptr) {
        r.keeper = new QObject(&app);
    }
    r.style = current;
    r.name = current->name();
    current->setParent(r.keeper);
}

void restore_replaced_style() {
    Replaced& r = replaced();
    if (r.style != nullptr) {
        QStyle* original = r.style;
        r.style = nullptr;
        switch_style(original);  // takes it back and deletes the look
        return;
    }
    QStyle* rebuilt = r.name.isEmpty() ? nullptr : QStyleFactory::create(r.name);
    switch_style(rebuilt != nullptr ? rebuilt : QStyleFactory::create(QStringLiteral("Fusion")));
}

}  // namespace

bool set_xp_look(int scheme) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app == nullptr || QThread::currentThread() != app->thread()) {
        return false;
    }
    Replaced& r = replaced();
    const bool look_on = r.look != nullptr;  // another setStyle since would have deleted it
    const std::optional<XpScheme> named = xp_scheme_numbered(scheme);
    if (!named) {
        if (look_on) {
            restore_replaced_style();
        }
        return false;
    }
    if (!look_on) {
        remember_current_style(*app);
    }
    // While a look is on, the new one simply replaces it: qApp owns the old look, so
    // setStyle unpolishes and deletes it, and the parked style stays parked.
    auto* look = new XpStyle(*named);
    r.look = look;
    switch_style(look);
    return true;
}

}  // namespace kavelo
