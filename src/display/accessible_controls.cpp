/*
 * Gives picture boxes an accessible interface that reads its role and name from the box at each
 * query, and speaks through a label by sending a name change followed by an alert.
 */
#include "display/accessible_controls.h"

#include "display/picture_box.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace drovash {
namespace {

class PictureBoxAccessible final : public QAccessibleWidget {
public:
    // The role given here is only the starting value; role() below reads the box again on every
    // query, so later changes show.
    explicit PictureBoxAccessible(PictureBox *box) : QAccessibleWidget(box, box->AccessibleRole) {}

    QAccessible::Role role() const override { return Box()->AccessibleRole; }

    QString text(QAccessible::Text kind) const override {
        // Only the name is taken from the box, and only when it has a text callback; every other
        // text comes from the plain widget interface.
        if (kind == QAccessible::Name && Box()->AccessibleText)
            return Box()->AccessibleText();
        return QAccessibleWidget::text(kind);
    }

private:
    PictureBox *Box() const { return static_cast<PictureBox *>(widget()); }
};

QAccessibleInterface *PictureBoxFactory(const QString &className, QObject *object) {
    if (className == QLatin1StringView("drovash::PictureBox"))
        if (auto *box = qobject_cast<PictureBox *>(object))
            return new PictureBoxAccessible(box);
    return nullptr;
}

} // namespace

void InstallAccessibleControls() {
    // A static's initialiser runs once per process, so repeated calls install the factory only
    // once.
    static const bool installed = [] {
        QAccessible::installFactory(PictureBoxFactory);
        return true;
    }();
    (void)installed;
}

void Announce(QLabel &line, const QString &text) {
    line.setText(text);
    // The name changes before the alert goes out, so the alert carries the new text.
    QAccessibleEvent named(&line, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent alert(&line, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace drovash
