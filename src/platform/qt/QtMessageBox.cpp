#include "platform/qt/QtMessageBox.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace quibbit {

void QtMessageBox::ShowMessage(const std::string& prompt, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(prompt), QMessageBox::Ok, Parent);
    box.setObjectName(QStringLiteral("gameMessage"));
    box.setTextFormat(Qt::PlainText);
    // Read as an alert named by its title, then its label: no description, which readers
    // would speak after the label, saying the prompt twice.
    box.setWindowModality(Qt::ApplicationModal);
    // Some styles put an icon on the standard OK; the box has a plain one.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

} // namespace quibbit
