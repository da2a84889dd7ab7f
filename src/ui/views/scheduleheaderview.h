#pragma once
// The wrapped column titles of the detailed grid. A title with a word wider than its column
// (the sans fonts here are wider than the grid's widths were made for) is drawn in the
// condensed face of the font rather than cut off.
#include <QHeaderView>

class ScheduleHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit ScheduleHeaderView(QWidget *parent = nullptr);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
};
