#include "display/main_form.h"

#include <QLabel>
#include <QListWidget>

namespace drovash {

MainForm::MainForm(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Drovash"));
    Pic1 = new QLabel(this);
    Pic1->setObjectName(QStringLiteral("Pic1"));
    Location = new QLabel(Pic1);
    Location->setObjectName(QStringLiteral("Location"));
    Location->setTextFormat(Qt::PlainText);
    for (int i = 0; i < 2; ++i) {
        Sysmsg[static_cast<std::size_t>(i)] = new QListWidget(Pic1);
        Sysmsg[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Sysmsg%1").arg(i));
    }
}

void MainForm::ShowSystemLine(int list, const QString &text) {
    if (list < 0 || list > 1)
        return;
    Sysmsg[static_cast<std::size_t>(list)]->addItem(text);
}

} // namespace drovash
