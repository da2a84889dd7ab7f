#include "ui/shell/dialogs/aboutdialog.h"

#include "core/messagesink.h"
#include "ui/widgets/windowplacement.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

QString AboutDialog::heading() { return QStringLiteral("Prentiva ") + programVersion(); }

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About Prentiva"));

    auto *icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/prentiva.svg")).pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop);
    auto *title = new QLabel(heading(), this);
    title->setObjectName(QStringLiteral("titleLabel"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    title->setFont(titleFont);

    auto *description = new QPlainTextEdit(this);
    description->setObjectName(QStringLiteral("descriptionLabel"));
    description->setReadOnly(true);
    description->setPlainText(
        tr("Prentiva is one of the few mortgage programs adapted for\n"
           "Canadian and U.S. mortgage calculation.\n"
           "\n"
           "It computes the complete amortization schedule of a personal loan or a mortgage, "
           "with semi-annual, monthly, annual or quarterly compounding, monthly, two-weekly or weekly "
           "payments, changes of the rate and of the payment, and lump-sum prepayments."));
    // As high as its text needs at this width (a translation may be longer than the English),
    // never lower than the English was laid out for.
    const int width = 420;
    const QMargins frame = description->contentsMargins();
    const int margin = int(std::ceil(description->document()->documentMargin()));
    const QRect needed =
        description->fontMetrics().boundingRect(QRect(0, 0, width - frame.left() - frame.right() - 2 * margin, 100000),
                                                Qt::TextWordWrap, description->toPlainText());
    description->setFixedSize(width, std::max(120, needed.height() + frame.top() + frame.bottom() + 2 * margin + 2));
    description->setAccessibleName(tr("Description"));

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept); // Escape rejects, which closes too

    auto *text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(description);
    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(8);
    top->addLayout(text);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    WindowPlacement::prepareFixedDialog(this); // no minimize or maximize button
}
