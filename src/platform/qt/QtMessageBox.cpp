#include "platform/qt/QtMessageBox.h"

#include <QMessageBox>

namespace quibbit {

void QtMessageBox::ShowMessage(const std::string& prompt, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(prompt), QMessageBox::Ok, Parent);
    box.setObjectName(QStringLiteral("gameMessage"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace quibbit
