#include "ui/shell/windows/hiddengrids.h"

#include "core/loandocument.h"
#include "ui/shell/windows/hiddengridmodel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
QTableView *makeView(HiddenGridModel *model, QWidget *parent)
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

HiddenGrids::HiddenGrids(const LoanDocument &doc, QWidget *parent) : QWidget(parent)
{
    m_models[0] = new HiddenGridModel(&doc.rateChanges, &doc.appliedRows.annualRate, this);
    m_models[1] = new HiddenGridModel(&doc.paymentChanges, &doc.appliedRows.basicPayment, this);
    m_models[2] = new HiddenGridModel(&doc.lumpSums, &doc.appliedRows.lumpSum, this);
    m_models[3] = new HiddenGridModel(&doc.schedule, &doc.format(), this);
    for (int i = 0; i < 4; ++i)
        m_views[i] = makeView(m_models[i], this);
    m_views[0]->setObjectName(QStringLiteral("gridAnnualRate"));
    m_views[1]->setObjectName(QStringLiteral("gridBasicPayment"));
    m_views[2]->setObjectName(QStringLiteral("gridLumpSum"));
    m_views[3]->setObjectName(QStringLiteral("gridMain0"));
    for (QTableView *view : m_views)
        view->setAccessibleName(view->objectName()); // as their frames are titled

    auto *tables = new QHBoxLayout;
    tables->addWidget(titled(QStringLiteral("gridAnnualRate"), m_views[0], this));
    tables->addWidget(titled(QStringLiteral("gridBasicPayment"), m_views[1], this));
    tables->addWidget(titled(QStringLiteral("gridLumpSum"), m_views[2], this));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(tables, 1);
    layout->addWidget(titled(QStringLiteral("gridMain0"), m_views[3], this), 2);
}

void HiddenGrids::refresh()
{
    for (HiddenGridModel *model : m_models)
        model->refresh();
}
