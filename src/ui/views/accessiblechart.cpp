#include "ui/views/accessiblechart.h"

AccessibleChart::AccessibleChart(QWidget *chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

namespace {
QAccessibleInterface *chartInterface(const QString &className, QObject *object)
{
    // Asked once per class of the object's hierarchy: a SummaryChart is a DatedChart.
    if (className == QLatin1String("DatedChart") && object && object->isWidgetType())
        return new AccessibleChart(qobject_cast<QWidget *>(object));
    return nullptr;
}
} // namespace

void AccessibleChart::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(chartInterface);
        return true;
    }();
    Q_UNUSED(installed)
}
