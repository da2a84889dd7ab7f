#include "ui/shell/windows/hiddentablesview.h"

#include "core/loandocument.h"
#include "ui/shell/windows/hiddentablemodel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <array>

namespace {
QTableView *makeView(HiddenTableModel *model, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    view->horizontalHeader()->setDefaultSectionSize(90);
    return view;
}

QWidget *titled(const QString &title, QTableView *view, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(title, box));
    layout->addWidget(view);
    return box;
}
} // namespace

HiddenTablesView::HiddenTablesView(const LoanDocument &doc, QWidget *parent) : QWidget(parent)
{
    m_models[0] = new HiddenTableModel(&doc.rateChanges, &doc.appliedRows.annualRate, &doc.format(), this);
    m_models[1] = new HiddenTableModel(&doc.paymentChanges, &doc.appliedRows.basicPayment, &doc.format(), this);
    m_models[2] = new HiddenTableModel(&doc.lumpSums, &doc.appliedRows.lumpSum, &doc.format(), this);
    m_models[3] = new HiddenTableModel(&doc.schedule, &doc.format(), this);
    for (int i = 0; i < 4; ++i)
        m_views[i] = makeView(m_models[i], this);
    // The frames keep the tables' names of the file format's design, which this diagnostic view
    // has always shown; each table is read by the title of its frame.
    const std::array<const char *, 4> names = {"rateChangesTable", "paymentChangesTable", "lumpSumsTable",
                                               "scheduleTable"};
    const std::array<QString, 4> titles = {QStringLiteral("gridAnnualRate"), QStringLiteral("gridBasicPayment"),
                                           QStringLiteral("gridLumpSum"), QStringLiteral("gridMain0")};
    for (int i = 0; i < 4; ++i) {
        m_views[i]->setObjectName(QLatin1String(names[size_t(i)]));
        m_views[i]->setAccessibleName(titles[size_t(i)]);
    }

    auto *tables = new QHBoxLayout;
    for (int i = 0; i < 3; ++i)
        tables->addWidget(titled(titles[size_t(i)], m_views[i], this));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(tables, 1);
    layout->addWidget(titled(titles[3], m_views[3], this), 2);
}

void HiddenTablesView::refresh()
{
    for (HiddenTableModel *model : m_models)
        model->refresh();
}
