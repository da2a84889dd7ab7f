#include "ui/views/scheduleheaderview.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

ScheduleHeaderView::ScheduleHeaderView(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // A click on a title selects the column (Shift and Ctrl extend), for the format commands.
    setSectionsClickable(true);
}

void ScheduleHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!model() || !rect.isValid()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    const QString title = model()->headerData(logicalIndex, orientation()).toString();
    const int room = rect.width() - 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    int widestWord = 0;
    const QFontMetrics fm(painter->font());
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    for (const QString &word : title.split(spaces, Qt::SkipEmptyParts))
        widestWord = std::max(widestWord, fm.horizontalAdvance(word));
    if (widestWord <= room) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    painter->save();
    QFont condensed = painter->font();
    condensed.setStretch(QFont::Condensed);
    painter->setFont(condensed);
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
}
