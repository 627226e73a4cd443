#include "ui/windows/frmAbout.h"

#include "ui/accessibility/WindowLineAccessible.h"
#include "ui/design/AboutTexts.h"
#include "ui/design/HelpLayout.h"
#include "ui/design/HelpTexts.h"
#include "ui/fitting/FittedLabel.h"
#include "ui/languages/Translations.h"
#include "ui/scheme/ReadableScheme.h"
#include "ui/windows/AppIcon.h"
#include "ui/windows/Placement.h"

#include <QLabel>
#include <QPainter>

namespace quibbit {

namespace {

QLabel* MakeLabel(QWidget& parent, const char* name, const QString& text, TwipRect designed,
                  bool blackText) {
    auto* label = new FittedLabel(text, &parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (blackText) {
        QPalette black = label->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(black);
        KeepTextReadable(*label);
    }
    Place(*label, designed);
    return label;
}

} // namespace

frmAbout::frmAbout(const AppIdentity& identity) : HelpWindow("frmAbout", about_layout::ClientArea) {
    // The application's icon, as every window of the program carries: a window without one gets
    // the window manager's placeholder.
    setWindowIcon(AppIcon());

    lblTitle = MakeLabel(*this, "lblTitle", QString(), about_layout::lblTitle, true);
    lblVersion = MakeLabel(*this, "lblVersion", QString(), about_layout::lblVersion, false);
    lblDescription = MakeLabel(
        *this, "lblDescription",
        QString::fromStdString(Translations::Text(help_texts::Context, help_texts::Description)),
        about_layout::lblDescription, true);
    lblDisclaimer = MakeLabel(
        *this, "lblDisclaimer",
        QString::fromStdString(Translations::Text(help_texts::Context, help_texts::Disclaimer)),
        about_layout::lblDisclaimer, true);
    lblDisclaimer->setWordWrap(true);

    cmdOK = AddOkButton(about_layout::cmdOK);

    // Load.
    const AboutTexts texts = LoadAboutTexts(identity, &Translations::Text);
    setWindowTitle(QString::fromStdString(texts.Caption));
    lblVersion->setText(QString::fromStdString(texts.Version));
    lblTitle->setText(QString::fromStdString(texts.Title));

    // Readers hear the window's every line as it opens, the short ones too, through its
    // description; its lines label it, which leaves them out of what a reader picks on its own.
    setAccessibleDescription(QString::fromStdString(
        ReadAsSentences({texts.SpokenTitle, lblDescription->text().toStdString(),
                         lblDisclaimer->text().toStdString()})));
    for (QLabel* line : {lblTitle, lblVersion, lblDescription, lblDisclaimer}) {
        WindowLineAccessible::Mark(*line);
    }
}

void frmAbout::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The etched separator between the description and the notice.
    using about_layout::Line1Grey;
    using about_layout::Line1White;
    QPainter painter(this);
    const int greyLeft = TwipsToPixels(Line1Grey.X1);
    const int whiteLeft = TwipsToPixels(Line1White.X1);
    painter.fillRect(greyLeft, TwipsToPixels(Line1Grey.Y1),
                     TwipsToPixels(Line1Grey.X2) - greyLeft + 1, 1, QColor(128, 128, 128));
    painter.fillRect(whiteLeft, TwipsToPixels(Line1White.Y1),
                     TwipsToPixels(Line1White.X2) - whiteLeft + 1, 2, Qt::white);
}

} // namespace quibbit
