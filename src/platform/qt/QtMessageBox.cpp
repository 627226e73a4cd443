#include "platform/qt/QtMessageBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <vector>

namespace quibbit {

namespace {

// Modality keeps the window system's input from the parent, but not an assistive technology's
// actions nor a trigger from code; an item that is off ignores them all. Menu titles stay as
// they are: the menu bar, seen behind the box, looks the same.
std::vector<QPointer<QAction>> TurnItemsOff(QWidget* parent) {
    std::vector<QPointer<QAction>> turnedOff;
    if (parent == nullptr) {
        return turnedOff;
    }
    for (QAction* item : parent->findChildren<QAction*>()) {
        if (item->menu() == nullptr && item->isEnabled()) {
            item->setEnabled(false);
            turnedOff.emplace_back(item);
        }
    }
    return turnedOff;
}

} // namespace

void QtMessageBox::ShowMessage(const std::string& prompt, const std::string& title) {
    const std::vector<QPointer<QAction>> turnedOff = TurnItemsOff(Parent);
    Shown = true;
    if (Opening) {
        Opening();
    }
    {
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
    Shown = false;
    if (Closed) {
        Closed();
    }
    for (const QPointer<QAction>& item : turnedOff) {
        if (item != nullptr) {
            item->setEnabled(true);
        }
    }
}

} // namespace quibbit
