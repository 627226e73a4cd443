#include "platform/qt/QtMessageBox.h"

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
    box.exec();
}

} // namespace quibbit
