#include "platform/qt/QtMessageBox.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace quibbit {

void QtMessageBox::ShowMessage(const std::string& prompt, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(prompt), QMessageBox::Ok, Parent);
    box.setObjectName(QStringLiteral("gameMessage"));
    box.setTextFormat(Qt::PlainText);
    // Read as an alert named by its title; the prompt is its description too, for readers that
    // speak an alert's description rather than its labels.
    box.setAccessibleDescription(box.text());
    box.setWindowModality(Qt::ApplicationModal);
    // Some styles put an icon on the standard OK; the box has a plain one.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

} // namespace quibbit
