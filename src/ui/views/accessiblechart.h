#pragma once
// How a screen reader sees the program's charts (DatedChart and the charts built on it): one
// node in the role of a chart that reads the widget's accessible name and description, without
// the drawing surfaces inside it, which say nothing.
#include <QAccessibleWidget>
#include <QWidget>

class AccessibleChart final : public QAccessibleWidget
{
public:
    explicit AccessibleChart(QWidget *chart);

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    // Makes every DatedChart read this way; called by its constructor, installs once.
    static void install();
};
